/*
 * Runs short lessons written here in JSON, and checks when a page comes, what it lets through and
 * what ends it. The constructor puts the lesson into the manager before a stage is entered, since
 * entering is what starts a run; a test with its own pages calls UsePages first. A page counts as
 * shown when the root is active and CurrentInfo has its number.
 */
#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/SpriteRenderer.h"
#include "screens/stage/StageScreenFixture.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {
namespace {

// Text numbers of the words that go with the button: the first while more pages follow, the second
// on the last page.
constexpr int kNext = 23, kLetsGo = 303;

/// Points at the goals, teaches the swap of the full stage, and says goodbye.
constexpr std::string_view kLesson = R"([
    {"m_Stage": 42, "m_Page": 0, "m_TextTableIndex": 31, "m_TalkBox_Hight": -150, "m_ArrowBottom": true,
     "List_MaskTarget": [{"index": 1, "bound": [316, 140], "arrow": true}],
     "List_MaskBoard": [{"coordinate": [2, 8]}, {"coordinate": [3, 8]}]},
    {"m_Stage": 42, "m_Page": 1, "m_TextTableIndex": 24, "m_TalkBox_Hight": -490, "m_CharacterPosition": "Right",
     "List_MaskBoard": [{"coordinate": [2, 3], "touch": true}, {"coordinate": [2, 4], "touch": true},
                        {"coordinate": [0, 4]}, {"coordinate": [1, 4]}],
     "List_Seed": ["PURPLE"]},
    {"m_Stage": 42, "m_Page": 2, "m_TextTableIndex": 32, "m_TalkBox_Hight": -200,
     "List_MaskTarget": [{"index": 3, "bound": [140, 140], "arrow": true}]},
    {"m_Stage": 42, "m_Page": 11}, {"m_Stage": 43}])";

class TutorialTest : public StageScreenFixture {
protected:
    TutorialTest() { UsePages(kLesson); }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
    static void UsePages(std::string_view json) {
        Tutorial().List_TutoInfo = FromJson<std::vector<TutorialInfo>>(json);
    }

    [[nodiscard]] bool WaitForPage(int page) {
        const bool shown = WaitUntil(
            [page] { return Tutorial().Root->IsActive() && Tutorial().CurrentInfo->m_Page == page; });
        Wait(0.4f);
        return shown;
    }

    void GoToTheSwap(const Stage& stage = FullStage()) {
        Enter(stage);
        Tap("Btn_Next");
        ASSERT_TRUE(WaitForPage(1));
    }
};

TEST_F(TutorialTest, IsFollowedPageByPage) {
    Stage stage = FullStage();
    // Lets new pieces into column 0. The match empties one cell of it, so the piece that comes in
    // ends at (0, 0), where the seed's colour is checked.
    stage.defaultSpawnLine[0] = true;
    Enter(stage);
    EXPECT_TRUE(Says(LocalText(31)) && Says(LocalText(kNext)));
    ExpectTextsFit();
    Picture("tutorial-goals");
    Swap({2, 8}, {3, 8});
    EXPECT_TRUE(Match().IsAtRest()) << "a page that only explains takes no move";

    Tap("Btn_Next");
    // A second tap straight after the first must not carry the run past page 1.
    Tap("Btn_Next");
    ASSERT_TRUE(WaitForPage(1));
    EXPECT_FALSE(Shown("Btn_Next"));
    Picture("tutorial-swap");
    Swap({5, 1}, {6, 1});
    EXPECT_TRUE(Match().IsAtRest()) << "the dark layer shields the other cells";
    // Brings two reds together in column 2, but no line reaches three, so the swap is refused.
    Swap({1, 4}, {2, 4});
    Wait(2);
    EXPECT_EQ(Tutorial().CurrentInfo->m_Page, 1) << "a refused swap does not count";

    Swap({2, 3}, {2, 4});
    ASSERT_TRUE(WaitForPage(2));
    EXPECT_TRUE(Match().IsAtRest());
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_EQ(Match().GetBoard(0, 0)->m_Item->m_Color, ColorType::PURPLE);
    // The list goes on with page 11, not 3, so page 2 is the last of this run.
    EXPECT_TRUE(Says(LocalText(kLetsGo)));
    Picture("tutorial-booster");

    Tap("Btn_Next");
    EXPECT_TRUE(WaitUntil([] { return !Tutorial().isTutorial; }, 1));
    EXPECT_FALSE(Shown("TutorialRoot"));
}

TEST_F(TutorialTest, TheSkipButtonAndTheBackKeyEndTheWholeRun) {
    // The second round enters the same stage again and needs the lesson to start over, so skipping
    // must hold for one play only.
    for (const bool byKey : {false, true}) {
        GoToTheSwap();
        byKey ? PressKey(Key::Back) : Tap("Btn_Skip");
        EXPECT_FALSE(Tutorial().isTutorial);
        EXPECT_EQ(Popups().Top(), -1);
        Swap({2, 3}, {2, 4});
        EXPECT_FALSE(WaitUntil([] { return Shown("TutorialRoot"); }, 4));
        EXPECT_EQ(MovesLeft(), 19);
    }
}

TEST_F(TutorialTest, ARunEndsWithTheStage) {
    GoToTheSwap();
    Match().EndGame();
    Enter(FullStage(), 44);
    EXPECT_FALSE(Tutorial().isTutorial || Shown("TutorialRoot"));

    Stage won = FullStage();
    // The swap below brings the three reds that win the stage, so the run must end though page 2
    // was still to come.
    won.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    GoToTheSwap(won);
    Swap({2, 3}, {2, 4});
    EXPECT_TRUE(WaitUntil([] { return !Tutorial().isTutorial; }));
    EXPECT_EQ(Match().m_StepType, StepType::Clear);
}

TEST_F(TutorialTest, APageIsShownDespiteAnEmptyCellAndAnUnknownTarget) {
    // (0, 0) is an empty cell and (12, 0) lies off the board; neither may keep the page from
    // coming up.
    UsePages(
        R"([{"m_Stage": 42, "m_TextTableIndex": 24, "List_MaskTarget": [{"index": 99}, {"type": "WorldMap"}],
                  "List_MaskBoard": [{"coordinate": [0, 0], "touch": true}, {"coordinate": [12, 0], "touch": true}]}])");
    Enter(StageOf({".R"}));
    EXPECT_TRUE(Says(LocalText(24)));
    EXPECT_EQ(LogCount("타겟을 찾지 못했습니다.!!"), 2);
}

TEST_F(TutorialTest, TheFirstFullJellyMonsterIsPointedOutAndItsTapEndsThePage) {
    UsePages(R"([{"m_Stage": 323, "m_Page": 11, "m_TextTableIndex": 24, "m_TalkBox_Hight": -490,
                  "List_MaskBoard": [{"touch": true}]}])");
    Stage stage = FullStage();
    SetPiece(stage, {6, 2}, ItemType::JellyMon);
    Enter(stage, 323);
    // The hole in the page names no cell: the monster at (6, 2) has to be found once it is full.
    dynamic_cast<JellyMon&>(*Match().GetBoard(6, 2)->m_Item).CopyJellyMon(99);
    ASSERT_TRUE(WaitForPage(11));

    Click(Tutorial().Finger->Object());
    EXPECT_TRUE(WaitUntil([] { return !Tutorial().isTutorial; }, 1));
    EXPECT_TRUE(Screen().UI_JellyMonText->IsActive());
    Tap("C_Item1");
    EXPECT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    Picture("tutorial-monster");
}

}  // namespace
}  // namespace crumbtrail
