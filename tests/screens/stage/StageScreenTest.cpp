/*
 * Plays stages on the real stage screen and reads back what the player would see and hear. Each
 * test shapes a stage, hands it to Enter, then drags and taps or calls the screen and the match
 * directly, and looks at labels, objects and sounds. The stage has to be complete before Enter; a
 * rule changed later goes through the match's m_CSD. Settle waits for the board alone, so a test
 * that looks at flights, numbers or praise also waits a fixed time for them.
 */
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"
#include "platform/draw/Screenshot.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/StageScreenFixture.h"

namespace crumbtrail {
namespace {

using StageScreenTest = StageScreenFixture;

// One move uses up the goal of three reds, while 240 blues and 9 greens keep the stage from being
// won, so the screen can still be read after the board has come to rest.
TEST_F(StageScreenTest, AMoveShowsInTheMovesTheScoreAndAfterItsFlightTheGoal) {
    Stage stage = FullStage();
    stage.limit_Move = 6;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3},
                         {MissionType::OrderN, MissionKind::Blue, 240},
                         {MissionType::OrderN, MissionKind::Green, 9}};
    Enter(stage);
    EXPECT_TRUE(Says("42 STAGE"));
    EXPECT_TRUE(m_Ads->bannerShown);
    Picture("stage");

    const GoalItem& reds = *Screen().m_ListGoalItem[0];
    Swap({2, 3}, {2, 4});
    ASSERT_TRUE(WaitUntil([] { return Shown("GetMissionItem"); }));
    // In mid-flight the label must still read 3: the count goes down when a piece lands, not when
    // it is matched.
    Wait(0.35f);
    EXPECT_EQ(reds.m_Label->Text(), "3");
    Picture("stage-flight");
    Settle();
    // The board can rest while pieces still fly, so the landing gets time of its own.
    Wait(3);

    EXPECT_TRUE(reds.m_Check->IsLive());
    EXPECT_FALSE(reds.m_Label->IsLive());
    EXPECT_EQ(Screen().MoveLabel->Text(), "5");
    // The move takes the count from 6 to 5, which sets off the reminder once and takes the label
    // out of white.
    EXPECT_EQ(m_Audio->Count("5move_reminder"), 1);
    EXPECT_NE(Screen().MoveLabel->m_Color, kWhite);
    EXPECT_EQ(Screen().ScoreLabel->Text(), std::to_string(Match().GameScore));
    EXPECT_TRUE(Screen().m_EffectLayer->Children().empty());
    ExpectTextsFit();
    Picture("stage-after");
}

// The first play leaves moves that the second stage must not show for a moment.
TEST_F(StageScreenTest, AStageShowsItsMovesFromTheFrameItsGoalsShow) {
    Stage first = FullStage(), second = FullStage();
    first.limit_Move = 6;
    second.limit_Move = 17;
    second.missionInfo = {{MissionType::OrderN, MissionKind::Blue, 240}};
    Enter(first);
    Swap({2, 3}, {2, 4});
    Settle();
    Wait(1);
    ASSERT_EQ(Screen().MoveLabel->Text(), "5");

    UseStage(kLateStage + 1, second);
    // Goes straight to GameStart, since Enter would close the mission pop-up and let the opening
    // frames pass unseen.
    Game().GameStart(kLateStage + 1);
    const GoalItem& goal = *Screen().m_ListGoalItem[0];
    // The wait ends as soon as the new goal shows, so the next check sees that same moment; a move
    // label still at 5 would fail there.
    ASSERT_TRUE(WaitUntil([&goal] { return goal.m_Label->Text() == "240"; }));
    EXPECT_EQ(Screen().MoveLabel->Text(), "17");
    Picture("stage-opens");
}

TEST_F(StageScreenTest, TheGaugeLightsEachStarOnceAndSurvivesAStageWithoutThresholds) {
    Stage stage = FullStage();
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 2000;
    stage.scoreStar3 = 4000;
    Enter(stage);
    // The marks stand at their share of the third threshold: 1000 / 4000 is a quarter, at -39, and
    // 2000 / 4000 is the middle, at 0.
    EXPECT_FLOAT_EQ(Screen().Score1_trm->LocalPosition().x, -39);
    EXPECT_FLOAT_EQ(Screen().Score2_trm->LocalPosition().x, 0);
    EXPECT_FALSE(Screen().Star1->IsActive());

    Screen().ScoreUpdate(1999, false);
    EXPECT_FALSE(Screen().Star2->IsActive());
    Wait(1);
    Screen().ScoreUpdate(2000, false);
    EXPECT_TRUE(Screen().Star2->IsActive());
    EXPECT_FALSE(Screen().Star3->IsActive());
    EXPECT_FLOAT_EQ(Screen().ScoreGauge->FillAmount(), 0.5f);
    EXPECT_EQ(m_Audio->Count("star1"), 1);

    // With a third threshold of 0 a plain score / threshold would be 0 / 0, which is NaN and
    // equals nothing, so the check for 0 below would fail on it.
    Match().m_CSD.scoreStar3 = 0;
    Screen().ScoreUIInit();
    Screen().ScoreUpdate(0, true);
    EXPECT_EQ(Screen().ScoreGauge->FillAmount(), 0);
    EXPECT_FALSE(Screen().Star1->IsActive());
}

TEST_F(StageScreenTest, ASpecialScoreStageShowsItsTargetAndTicksIt) {
    Data().Set(&GameData::AdsFreeChk, true);
    Stage stage = FullStage();
    stage.isScoreMission = true;
    stage.missionType = MissionType::Score;
    stage.missionInfo = {{MissionType::Score, MissionKind::Score, 125000}};
    Enter(stage, 10023);
    EXPECT_TRUE(Says("S3 STAGE"));
    EXPECT_TRUE(Says("125000 Score"));
    EXPECT_FALSE(Shown("GoalItem"));
    EXPECT_FALSE(m_Ads->bannerShown);

    // ScoreTextShow adds to the score, so 124999 stops one short of the target and the 1 after it
    // reaches 125000 exactly.
    Match().ScoreTextShow(124999, nullptr, ColorType::None);
    EXPECT_FALSE(Screen().m_ScoreClearCheck->IsActive());
    Match().ScoreTextShow(1, nullptr, ColorType::None);
    EXPECT_TRUE(Screen().m_ScoreClearCheck->IsActive());
    Wait(0.2f);
    ExpectTextsFit();
    Picture("stage-score");
}

TEST_F(StageScreenTest, AScoreNumberComesUpOverItsCellAndRises) {
    Enter(FullStage());
    for (int i = 0; i < 2; ++i) Match().ScoreTextShow(100, Match().GetBoard(3, 3), ColorType::RED);
    Wait(0.3f);
    Picture("stage-score-numbers");
    const auto numbers = [] {
        std::vector<const SceneObject*> shown;
        for (const SceneObject* child : Screen().m_EffectLayer->Children())
            if (child->Name() == "ScoreText" && child->IsActiveInScene()) shown.push_back(child);
        return shown;
    };
    ASSERT_EQ(numbers().size(), 2u);
    for (const SceneObject* number : numbers()) {
        EXPECT_NEAR(glm::distance(ScreenPosition(*number), PointAt({3, 3})), 0, 0.01f);
        EXPECT_EQ(number->Position().z, 0);
    }
    Wait(0.7f);  // the rise ends 0.9 s after the number came up
    for (const SceneObject* number : numbers()) {
        const Vec2 risen = ScreenPosition(*number) - PointAt({3, 3});
        EXPECT_NEAR(risen.x, 0, 0.01f);
        EXPECT_NEAR(risen.y, 0.1f * kInterfaceUnitsPerWorldUnit, 0.1f);
    }
}

TEST_F(StageScreenTest, LongCascadesArePraised) {
    Enter(FullStage());
    Screen().ComboText(3);
    EXPECT_FALSE(Shown("TextCombo"));
    for (const auto& [combo, text, sound] : {std::tuple{4, 250, "compose_well_done"},
                                             {8, 254, "compose_amazing"},
                                             {12, 255, "compose_follow me"}}) {
        Screen().ComboText(combo);
        Wait(0.6f);
        EXPECT_TRUE(Says(LocalText(text))) << combo;
        EXPECT_EQ(m_Audio->Count(sound), 1);
        Picture("stage-praise");
        Wait(1.5f);
        EXPECT_FALSE(Shown("TextCombo"));
    }
}

TEST_F(StageScreenTest, EveryKindOfGoalHasAPictureThatLandsInTheBar) {
    Enter(FullStage());
    SceneObject* cell = &Match().GetBoard(4, 4)->Object();
    int sent = 0, landed = 0;
    // Walking the enumeration itself means that a kind added later without a picture fails here.
    for (const auto& [kind, name] : AllMembers<MissionKind>()) {
        if (kind == MissionKind::None || kind == MissionKind::Score) continue;
        EXPECT_TRUE(Sprite::Exists(GoalItem::GetMissionSpriteName(kind))) << name;
        // The later ones start at no speed at all.
        Screen().GetMissionItemAnim(cell, 0, kind, sent++, true, [&] { ++landed; });
    }
    for (const auto& [type, name] : AllMembers<SteleType>()) {
        Screen().GetMissionItemAnim_Stele(cell, 0, MissionKind::Stele, sent++, true, type, [&] { ++landed; });
    }
    Wait(0.35f);
    Picture("stage-stele");
    Wait(4);
    EXPECT_EQ(landed, sent);
}

TEST_F(StageScreenTest, AFlightOfTheLastPlayDoesNotLandInTheNext) {
    Enter(FullStage());
    bool landed = false;
    Screen().GetMissionItemAnim(nullptr, 0, MissionKind::Red, 0, false, [&] { landed = true; });
    // Starts a new play while the piece is in the air; its callback belongs to the old play and
    // must not run, even after time enough to land.
    Match().StartGame();
    Wait(3);
    EXPECT_FALSE(landed);
    EXPECT_FALSE(Shown("GetMissionItem"));
}

TEST_F(StageScreenTest, PauseWaitsForTheBoardToRest) {
    Enter(FullStage());
    Swap({2, 3}, {2, 4});
    // The swap is still under way, so the tap is refused and no pop-up is on top, which Top
    // reports as -1.
    Tap("Pause");
    EXPECT_EQ(Popups().Top(), -1);
    Settle();
    Tap("Pause");
    EXPECT_EQ(Popups().Top(), Popup::Pause);
}

TEST_F(StageScreenTest, TheDevelopersButtonsShowOnlyInCheatMode) {
    Enter(FullStage());
    EXPECT_FALSE(Shown("Button_Start") || Shown("Button_End"));
    Game().isCheatModeOn = true;
    Screen().StartUI();

    Swap({2, 3}, {2, 4});
    Settle();
    // Starts the stage over, with its mission pop-up, which StartPlay has to close; the move just
    // spent comes back.
    Tap("Button_Start");
    StartPlay();
    EXPECT_EQ(MovesLeft(), FullStage().limit_Move);
    Tap("Button_End");
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
}

TEST_F(StageScreenTest, ACrowdedBoardShowsEveryColourOfEveryPieceAndEveryLayerOfItsBlockers) {
    // Each row holds one kind in the six colours, and each blocker in all its layers.
    Stage stage = FullStage();
    constexpr std::array kKinds = {ItemType::JellyBear, ItemType::Key,      ItemType::JellyMon,
                                   ItemType::TimeBomb,  ItemType::Mystery,  ItemType::Bomb,
                                   ItemType::Butterfly, ItemType::Chameleon};
    for (int row = 0; row < static_cast<int>(kKinds.size()); ++row) {
        for (int column = 0; column < kColorCount; ++column) {
            SetPiece(stage, {column, row}, kKinds[row], static_cast<ColorType>(column + 1));
        }
    }
    constexpr std::array kBlockers = {PanelType::Bread_Block, PanelType::Wafer_floor, PanelType::Lolly_Cage,
                                      PanelType::Ice_Cage, PanelType::Bottle_Cage};
    for (int row = 0; row < static_cast<int>(kBlockers.size()); ++row) {
        // One to three layers fill columns 6 to 8, to the right of the pieces in columns 0 to 5.
        for (int layers = 1; layers <= 3; ++layers)
            AddPanel(stage, {5 + layers, row}, kBlockers[row], layers);
    }
    Enter(stage);
    Wait(3);
    Picture("stage-crowded");
}

TEST_F(StageScreenTest, ANewPieceComesInFromUnderTheFrameOfTheBoard) {
    Stage stage = FullStage();
    stage.defaultSpawnLine = Stage::kEveryLine;
    Enter(stage);
    // Just inside the frame's line along the top of the three columns that the move empties.
    const float cell = PointAt({0, 0}).y - PointAt({0, 1}).y;
    std::vector<Vec2> frame;
    frame.reserve(3);
    for (int column = 0; column < 3; ++column) frame.push_back(PointAt({column, 0}) + Vec2{0, cell * 0.46f});
    const Screenshot atRest = Screenshot::Take();

    Swap({2, 3}, {2, 4});
    int entering = 0;
    for (int step = 0; step < 120; ++step) {
        Step();
        const Board& top = *Match().GetBoard(0, 0);
        // Only steps in which the top piece of column 0 is on its way in are compared; the move
        // empties the three columns in the same row, so column 0 stands for all of them.
        if (!top.m_Item || top.m_Item->Object().Position() == top.GetBoardPos()) continue;
        ++entering;
        const Screenshot shot = Screenshot::Take();
        for (const Vec2 point : frame) ASSERT_EQ(shot.At(point), atRest.At(point)) << "step " << step;
    }
    // Without this the test would pass even if no piece had ever been seen on its way.
    EXPECT_GT(entering, 0);
}

}  // namespace
}  // namespace crumbtrail
