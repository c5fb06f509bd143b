/*
 * Opens the pop-ups one after another with the advertising banner showing and measures whether
 * their buttons keep clear of it. The listed ones are pushed straight from the map's side; those
 * that need a stage follow from a running one, ending with a swap that wins it. Pop-ups without a
 * measurable button are collected on the way and compared with a fixed list at the end, so that
 * none passes unnoticed for having nothing to measure.
 */
#include <fmt/core.h>

#include "platform/ui/Button.h"
#include "screens/kit/Look.h"
#include "screens/popups/PopupList.h"
#include "screens/stage/ItemBuyPop.h"
#include "screens/stage/StageScreenFixture.h"

namespace crumbtrail {
namespace {

/// The pop-ups that only a stage opens, each in its own way.
constexpr int kStagePopups[] = {Popup::BoosterBuy, Popup::Mission,    Popup::Pause, Popup::Continue,
                                Popup::GameOver,   Popup::StageClear, Popup::Result};

class BannerRoomTest : public StageScreenFixture {
protected:
    /// Every button that the topmost pop-up shows lies wholly on the screen and clear of the banner. Notes
    /// the pop-ups that show none.
    void ExpectButtonsClearOfTheBanner(std::string_view name) {
        SCOPED_TRACE(name);
        Picture(fmt::format("banner-{}", name));
        // Screen positions are counted from the middle with y upwards, and the banner takes its
        // height off the top. On a screen 1000 high with a banner of 100, y may run from -500 to
        // 400.
        const Rect free{-kScreenSize / 2.f, kScreenSize / 2.f - Vec2{0, m_Ads->BannerHeight()}};
        constexpr float kSlack = 0.5f;
        int seen = 0;
        for (const Button* button : Popups().popup_list[Popups().Top()]->GetAllInChildren<Button>()) {
            if (!button->IsLive()) continue;
            const SceneObject& object = button->Object();
            const Rect area =
                (object.SeenBy()->WorldToScreen() * object.LocalToWorld()).Bounds(button->m_Area);
            // A tap anywhere: nothing of it can be clear of the banner.
            if (area.Size().x >= kScreenSize.x && area.Size().y >= kScreenSize.y) continue;
            ++seen;
            EXPECT_TRUE(area.min.x >= free.min.x - kSlack && area.min.y >= free.min.y - kSlack &&
                        area.max.x <= free.max.x + kSlack && area.max.y <= free.max.y + kSlack)
                << object.Name() << " from (" << area.min.x << ", " << area.min.y << ") to (" << area.max.x
                << ", " << area.max.y << ")";
        }
        // Buttons that fill the screen were skipped before the count, so a pop-up with no other
        // button is noted here as well.
        if (seen == 0) m_WithoutButtons.emplace_back(name);
    }

    void Check(int number, std::string_view name) {
        ASSERT_TRUE(WaitForPopup(number)) << name;
        // Whatever the pop-up did with the banner, it is shown now.
        m_Ads->ShowBannerAd();
        Wait(0.5f);
        ExpectButtonsClearOfTheBanner(name);
    }

    // A failed wait ends only Check(), so Init() still clears the stack for the next pop-up.
    void Push(int number, std::string_view name) {
        Popups().Popup_Push(number);
        Check(number, name);
        Popups().Init();
    }

    std::vector<std::string> m_WithoutButtons;
};

TEST_F(BannerRoomTest, NoButtonOfAPopupLiesUnderTheBanner) {
    m_Ads->ShowBannerAd();
    // Going through the list covers a newly listed pop-up without a change here. One that needs a
    // running stage has to be added to `kStagePopups`, or it would be pushed without one.
    for (const PopupRow& row : PopupList()) {
        if (std::ranges::count(kStagePopups, row.number) == 0) Push(row.number, row.name);
    }

    Stage stage = FullStage();
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    UseStage(kLateStage, stage);
    Game().SetGameState(GAMESTATE::ThreeMatch);
    Game().GameStart(kLateStage);
    Check(Popup::Mission, "Mission");
    Tap("Play");
    ASSERT_TRUE(WaitForPopup(-1));
    Settle();

    Push(Popup::BoosterBuy, "BoosterBuy");
    Push(Popup::Pause, "Pause");
    Screen().ShowContinuePop(0, 1);
    Check(Popup::Continue, "Continue");
    Popups().Init();
    Screen().ShowGameOverPop();
    Check(Popup::GameOver, "GameOver");
    Popups().Init();

    // This swap fulfils the order of three and wins the stage. No tap stands between the two
    // checks, because the first pop-up gives way to the result by itself.
    Swap({2, 3}, {2, 4});
    Check(Popup::StageClear, "StageClear");
    Check(Popup::Result, "Result");
    EXPECT_EQ(m_WithoutButtons, (std::vector<std::string>{"TruckTutorial", "StageClear"}))
        << "only these close on a tap anywhere, or by themselves";
}

}  // namespace
}  // namespace crumbtrail
