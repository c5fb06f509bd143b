/*
 * Plays a new player's first run from the intro to the second stage, then starts again and checks
 * what was saved. The stage and tutorial files are replaced beforehand, so that a single drag
 * wins. It is all one test, since each step begins where the one before ended.
 */
#include "engine/StageTest.h"
#include "foundation/game/Timechk.h"
#include "foundation/tables/TableDataManager.h"
#include "screens/GameScene.h"
#include "screens/ScreenTest.h"
#include "screens/startup/StartupScenes.h"

namespace crumbtrail {
namespace {

using StartupTest = ScreenTest;

TEST_F(StartupTest, AFirstRunGoesThroughIntroLogoAndTitleIntoStageOneAndOnToStageTwo) {
    // Dragging the last piece one place to the left turns RRBR into RRRB: three reds, which is the
    // whole mission, in the only move.
    Stage stage = StageOf({"RRBR"});
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    // Out of reach, so that the win earns exactly one star, as checked at the end.
    stage.scoreStar2 = stage.scoreStar3 = 1'000'000;
    UseStage(1, stage);
    const ScratchFolder data;
    data.Write("Tutorial.txt", "[]");
    const ResourceOverlay noTutorial(data.Path(), "Data/");

    Restart();
    m_Runtime->AddScene(kIntroScene, BuildIntroScene);
    m_Runtime->AddScene(kLogoScene, BuildLogoScene);
    m_Runtime->AddScene(kGameScene, BuildGameScene);
    m_Runtime->LoadScene(kIntroScene);
    Wait(0.7f);
    Picture("intro1");
    Wait(1.2f);
    Picture("intro2");
    EXPECT_EQ(m_Runtime->SceneName(), kIntroScene);
    EXPECT_EQ(m_Audio->Count("intro_jingle"), 1);
    // 1.9 seconds have gone by in the intro, so the logo has to come before about 2.1.
    ASSERT_TRUE(WaitUntil([this] { return m_Runtime->SceneName() == kLogoScene; }, 0.2f));
    // Six steps, each a sixth more and cut down to a whole number: 4 of 6 is 66.67, shown as 66%.
    for (const char* progress : {"16%", "33%", "50%", "66%", "83%", "100%"})
        ASSERT_TRUE(WaitUntil([progress] { return Says(progress); }, 0.2f)) << progress;
    Picture("title");
    EXPECT_TRUE(Timechk::instance);

    ASSERT_TRUE(WaitForPopup(Popup::Mission));
    EXPECT_FALSE(Timechk::instance);
    Tap("Play");
    MatchManager& match = *MatchManager::Instance;
    ASSERT_TRUE(WaitUntil([&match] { return match.IsAtRest(); }));
    DragPointer(ScreenPosition(match.GetBoard(3, 0)->Object()),
                ScreenPosition(match.GetBoard(2, 0)->Object()));
    ASSERT_TRUE(WaitForPopup(Popup::Result));
    Wait(3);
    EXPECT_TRUE(Says("New Best!"));
    Picture("result1");
    Tap("Next");
    ASSERT_TRUE(WaitUntil([] { return Popups().Top() == Popup::Mission; }, 2))
        << "without a visit to the map";
    EXPECT_EQ(match.m_StageIndex, 2);

    Launch();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(Data().NewestStage(), 2);
    EXPECT_EQ(Data().MyStar, 1);
    EXPECT_EQ(Data().MyGold, TableDataManager::Instance()->m_buyprice.at(BuyPrice::kFirstStarRow).buyprice);
}

}  // namespace
}  // namespace crumbtrail
