/*
 * Plays stages out of the editor and returns, checking that the painted work survives, that
 * nothing piles up, and that the button back stays within reach. TheWayBack takes a snapshot of
 * the colliders on the screen, so the test builds a new one for each screen that it brings up. A
 * screen is first awaited through the popup on top and then given time to finish opening, as its
 * buttons are measured where they lie at that moment.
 */
#include <gmock/gmock.h>

#include "editor/EditorFixture.h"
#include "engine/match/MatchManager.h"
#include "platform/ads/Advertising.h"
#include "platform/input/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneWalk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "screens/GameAdvertising.h"
#include "screens/popups/PopupList.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/Purchases.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {
namespace {

using TestPlayTest = EditorFixture;

TEST_F(TestPlayTest, PlaysWhatWasPaintedAndComesBackAnyNumberOfTimes) {
    Open();
    std::size_t componentsAtFirst = 0;
    for (int cell = 0; cell < 3; ++cell) {
        Pick(PanelType::Bread_Block, 2);
        Paint({cell});
        Click(Named("Play"));
        // The instance may still be null while the stage loads, so it is tested before its index
        // is read.
        ASSERT_TRUE(WaitUntil(
            [] { return MatchManager::Instance && MatchManager::Instance->m_StageIndex == kUnusedStage; }));
        // Cells 0 to 2 lie in the top row, so the cell number serves as the column.
        EXPECT_TRUE(MatchManager::Instance->GetBoard(cell, 0)->GetPanel(PanelType::Bread_Block));
        Wait(1);

        Click(Named("GoToEditor"));
        Step();
        ASSERT_EQ(m_Runtime->SceneName(), "EditorMode");
        EXPECT_EQ(Cell(cell), "Default_Full Bread_Block:2 | None None");
        const std::size_t components = Root().GetAllInChildren<Component>().size();
        // The count after the first return is the yardstick. A component left behind by a later
        // round would make the next count larger.
        if (cell == 0) componentsAtFirst = components;
        EXPECT_EQ(components, componentsAtFirst);
    }
    // Playing from the editor must leave no trace in the stored preferences.
    EXPECT_TRUE(m_Devices.preferences->Entries().empty());
}

/// The way back to the editor: where it lies on the screen, and whether it lies over a button.
class TheWayBack {
public:
    TheWayBack() {
        SceneWalk::CollectColliders(Scene::Current(), m_Colliders);
        const auto back = std::ranges::find(m_Colliders, "GoToEditor",
                                            [](const Placed<Collider>& placed) { return Name(placed); });
        if (back != m_Colliders.end()) m_Back = &*back;
    }

    // Ask this first: the other two queries dereference the button without a check.
    bool IsShown() const { return m_Back != nullptr; }

    /// The buttons that it lies over or touches. A button as large as the screen, such as one that goes on at
    /// a tap anywhere, does not count.
    std::vector<std::string> ButtonsUnder() const {
        constexpr Vec2 kClearance{8};
        Rect area = ScreenArea(*m_Back);
        // The area grows by 8 on each side, so one from 100 to 140 is tested as 92 to 148, and a
        // button that starts at 145 counts as touched.
        area = {area.min - kClearance, area.max + kClearance};
        std::vector<std::string> under;
        for (const Placed<Collider>& placed : m_Colliders) {
            const Rect other = ScreenArea(placed);
            const bool wholeScreen =
                other.Size().x >= kPortraitScreen.x && other.Size().y >= kPortraitScreen.y;
            // Colliders that are no buttons, and buttons that are not live, do not count, and the
            // way back is not compared with itself.
            if (&placed != m_Back && dynamic_cast<const Button*>(placed.component) &&
                placed.component->IsLive() && !wholeScreen && other.Overlaps(area))
                under.push_back(Name(placed));
        }
        return under;
    }

    /// The camera that draws it, which has to draw over the banner.
    int CameraOrder() const { return m_Back->placement.camera->Order(); }

private:
    static std::string Name(const Placed<Collider>& placed) { return placed.component->Object().Name(); }
    static Rect ScreenArea(const Placed<Collider>& placed) {
        // Clipping leaves out the parts of a button that are not drawn, such as rows scrolled out
        // of a list.
        return placed.placement.toScreen.Bounds(placed.component->m_Area).Intersection(placed.placement.clip);
    }

    std::vector<Placed<Collider>> m_Colliders;
    // Points into m_Colliders, which must therefore stay unchanged once the constructor has set
    // this.
    const Placed<Collider>* m_Back = nullptr;
};

class TheWayBackTest : public EditorFixture, public testing::WithParamInterface<bool> {
protected:
    TheWayBackTest() {
        // The devices are exchanged before the restart, so that the restarted game runs with them.
        m_Devices.advertising = GetParam() ? MakeCardAdvertising() : std::make_shared<Advertising>();
        m_Devices.store = MakeSheetStore();
        Restart();
    }

    static Popup_Manager& Popups() { return Popup_Manager::INSTANCE(); }

    /// Saves the stage with one move and a score to reach, and plays it as far as its order.
    void PlayToTheOrder(int score) {
        // Call this from the editor, since both the record and the Play button belong to it. A
        // score of 999999 keeps the stage running, while with 0 the result follows as soon as the
        // order is closed, without a move.
        Record().limit_Move = 1;
        Record().missionInfo = {{MissionType::Score, MissionKind::Score, score}};
        Click(Named("Play"));
        ASSERT_TRUE(WaitUntil([] { return Popups().Top() == Popup::Mission; }));
        Wait(kOpeningTime);
    }

    void ExpectClearOfButtons(std::string_view screen) {
        SCOPED_TRACE(screen);
        const TheWayBack back;
        ASSERT_TRUE(back.IsShown());
        EXPECT_THAT(back.ButtonsUnder(), testing::IsEmpty());
        // The banner exists only in some runs. Where it does, the camera with the higher order
        // draws on top, so the way back needs the higher one.
        if (const SceneObject* banner = Root().FindChild("AdBanner")) {
            EXPECT_GT(back.CameraOrder(), banner->Get<Camera>()->Order());
        }
    }

    static constexpr float kOpeningTime = 0.5f;
};

TEST_P(TheWayBackTest, LiesOverNoButtonOfTheStageOrOfAnyPopupAndIsAlwaysReachable) {
    Open();
    PlayToTheOrder(999999);
    ExpectClearOfButtons("order");
    PressKey(Key::Back);
    // A negative top means that no popup is open. The board has to rest as well before the plain
    // stage is measured.
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() < 0 && MatchManager::Instance->IsAtRest(); }));
    Wait(kOpeningTime);
    ExpectClearOfButtons("stage");

    for (const PopupRow& row : PopupList()) {
        // Rows without a build function have nothing to open.
        if (!row.build) continue;
        Popups().Popup_Push(row.number);
        ASSERT_TRUE(WaitUntil([&row] { return Popups().Top() == row.number; })) << row.name;
        Wait(kOpeningTime);
        ExpectClearOfButtons(row.name);
        // Clears the popups, so that the next one is measured by itself.
        Popups().Init();
    }
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() < 0; }));
    // Called directly, because the stage is not played to its last move here. This popup is thus
    // also seen as the stage itself opens it, not just as pushed from the list.
    UI_ThreeMatch::Instance->ShowContinuePop(0, 1);
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() == Popup::Continue; }));
    Wait(kOpeningTime);
    ExpectClearOfButtons("continue after the last move");
    Popups().Init();

    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() == Popup::Shop; }));
    Wait(kOpeningTime);
    Click(Named("BuyRow6"));
    ASSERT_TRUE(WaitUntil([] { return Root().FindChild("StoreConfirm") != nullptr; }));
    Wait(kOpeningTime);
    ExpectClearOfButtons("purchase");
    // The confirmation is cancelled and awaited until it is gone, so that it does not lie over the
    // click on the way back.
    Click(Named("StoreCancel"));
    ASSERT_TRUE(WaitUntil([] { return Root().FindChild("StoreConfirm") == nullptr; }));

    // The result, with all its buttons, of a stage that is cleared; and the way back from there.
    Click(Named("GoToEditor"));
    Step();
    ASSERT_EQ(m_Runtime->SceneName(), "EditorMode");
    PlayToTheOrder(0);
    PressKey(Key::Back);
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() == Popup::Result; }));
    // The buttons of the result appear late. The loop makes sure that they are up, since the check
    // would otherwise pass without having measured them.
    Wait(6);
    for (const char* button : {"Restart", "Next"}) {
        const SceneObject* shown = Popups().popup_list[Popup::Result]->FindChild(button);
        ASSERT_TRUE(shown && shown->IsActiveInScene()) << button;
    }
    ExpectClearOfButtons("result");
    Click(Named("GoToEditor"));
    Step();
    EXPECT_EQ(m_Runtime->SceneName(), "EditorMode");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheBanner, TheWayBackTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             // Gives the two runs readable names in the report in place of
                             // numbers.
                             return param.param ? "WithTheBanner" : "WithoutTheBanner";
                         });

}  // namespace
}  // namespace crumbtrail
