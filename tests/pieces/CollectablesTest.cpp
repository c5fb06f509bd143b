/*
 * Plays short stages around pieces and panels that are collected, tick down, change colour, spread
 * or walk, and checks board, goals, sounds and sprites. Boards are drawn as rows, and special
 * pieces and panels are added before Play. After that a test drives the stage with MatchTopRow,
 * SpareMove or Hit, and the order counts: spare moves advance the counters, while a hit is not a
 * move. Two tests work on a piece directly to follow its animation in time.
 */
#include "engine/GoalStageTest.h"
#include "engine/panels/blockers/IceCreamPanel.h"
#include "pieces/ItemManager.h"
#include "pieces/collectables/JellyBearItem.h"
#include "pieces/collectables/TimeBombItem.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {
namespace {

using enum ItemType;
using Collectables = GoalStageTest;

// In "RRGR" the match comes from swapping the last two pieces. The time bomb and the bear stand in
// for the first R and are part of the match, while the spiral and the donut lie below it and are
// only next to it.
TEST_F(Collectables, CountForTheirGoalsWhenMatchedOrNextToAMatch) {
    const struct {
        ItemType type;
        CellAt at;
        ColorType color;
        MissionType goal;
        MissionKind kind;
        const char* sound;
    } cases[] = {
        {Spiral, {0, 1}, ColorType::None, MissionType::OrderN, MissionKind::Spiral, "spiral_destroy"},
        {Donut, {0, 1}, ColorType::None, MissionType::OrderN, MissionKind::Donut, "holycup_destroy"},
        {TimeBomb, {0, 0}, ColorType::RED, MissionType::OrderS, MissionKind::TimeBomb, "timebomb_destroy"},
        {JellyBear, {0, 0}, ColorType::RED, MissionType::Bear, MissionKind::Bear, "bear_destroy"},
    };
    for (const auto& piece : cases) {
        SCOPED_TRACE(EnumName(piece.type));
        Stage stage = StageOf({"RRGR", "B"});
        SetPiece(stage, piece.at, piece.type, piece.color);
        AddGoal(stage, piece.goal, piece.kind, 1);
        Play(stage);
        MatchTopRow();
        EXPECT_EQ(CountOf(piece.type), 0);
        EXPECT_EQ(GoalLeft(), 0);
        EXPECT_EQ(Heard(piece.sound), 1);
    }
}

TEST_F(Collectables, AMysteryPieceBecomesWhatItsTableDraws) {
    constexpr int kBombColumn = 2;
    Stage stage = StageOf({"RRGR"});
    SetPiece(stage, {0, 0}, Mystery);
    Play(stage);
    // Puts a fresh table in place of the stage's own, so the single weight below decides the draw.
    MysteryData& table = ItemManager::Instance->m_MysteryData.emplace();
    table.List_Prob[0][kBombColumn] = 1;
    // The totals are worked out from the weights, so this must follow any change to them.
    table.InitTotal();

    MatchTopRow();
    EXPECT_EQ(KindAt({0, 0}), Bomb);
    // The piece keeps its red colour and its cell, while the other two of the match are gone.
    EXPECT_EQ(Picture({"...."}), Rows{"R..G"});
}

// Starts at 2. The hit leaves it alone, the first spare move brings it to 1 with one tick, and the
// second fails the stage.
TEST_F(Collectables, ATimeBombTicksDownWithMovesOnlyAndFailsTheStage) {
    Stage stage = RoomyStageOf({"RGY"});
    SetPiece(stage, {0, 0}, TimeBomb);
    stage.TimeBomb_FirstCount = 2;
    Play(stage);
    Hit({2, 0});
    EXPECT_EQ(Heard("timebomb_ticking"), 0);

    SpareMove();
    auto& bomb = *static_cast<TimeBombItem*>(Cell({0, 0}).m_Item);
    EXPECT_EQ(bomb.m_TextMesh->Text(), "1");
    EXPECT_EQ(Heard("timebomb_ticking"), 1);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);

    // The whole piece swells and shrinks back.
    bomb.SetTimeBombCnt(1);
    // Halfway, at 0.3 s, the piece is near 1.5 times its size, and by 0.65 s it must be back at
    // exactly 1.
    Wait(0.3f);
    EXPECT_NEAR(bomb.Object().LocalScale().x, 1.5f, 0.05f);
    Wait(0.35f);
    EXPECT_EQ(bomb.Object().LocalScale(), Vec2{1});
    SpareMove();
    EXPECT_EQ(Missions().m_FailType, FailType::TimeBombOver);
}

// Column 0 holds the chameleon and column 2 the magic floor. Five moves are tried because a new
// colour drawn at random could differ from the old one by luck once.
TEST_F(Collectables, ChameleonsAndMagicFloorsRecolourAfterEveryMove) {
    Stage stage = RoomyStageOf({"R G"});
    SetPiece(stage, {0, 0}, Chameleon);
    AddPanel(stage, CellAt{2, 0}, PanelType::MagicColor);
    Play(stage);
    for (int move = 0; move < 5; ++move) {
        // Taken anew before each move, so a colour is compared with the one just before it and may
        // return later.
        const std::string before = Picture({"..."})[0];
        SpareMove();
        EXPECT_NE(Picture({"..."})[0][0], before[0]);
        EXPECT_NE(Picture({"..."})[0][2], before[2]);
    }
    EXPECT_EQ(KindAt({0, 0}), Chameleon);
}

// The hit makes the ice cream skip its spread after the next move, so there is still one block.
// After the second move it grows over the plain G in column 2 and not over the bomb in column 0.
// The goal ends at 4, above the 3 it began with, because new ice cream adds to it.
TEST_F(Collectables, IceCreamSpreadsOverPlainPiecesUnlessItWasHit) {
    Stage stage = RoomyStageOf({"R.GY"});
    AddPanel(stage, CellAt{1, 0}, PanelType::IceCream_Block, 3);
    SetPiece(stage, {0, 0}, Bomb);
    AddGoal(stage, MissionType::IceCream, MissionKind::IceCream, 3);
    Play(stage);

    Hit({1, 0});
    SpareMove();
    EXPECT_EQ(*IceCreamPanel::m_Count, 1);
    SpareMove();
    EXPECT_EQ(Layers({2, 0}, PanelType::IceCream_Block), 2);
    EXPECT_EQ(KindAt({2, 0}), None);
    EXPECT_EQ(GoalLeft(), 4);
}

// With an interval of 2 the first move yields nothing and the second puts a single layer on the
// neighbouring cell.
TEST_F(Collectables, AnIceCreamMachineMakesOneLayerAtItsInterval) {
    Stage stage = RoomyStageOf({".G"});
    AddPanel(stage, CellAt{0, 0}, PanelType::IceCream_Creator, 3);
    stage.IceCreamCreator_Interval = 2;
    Play(stage);
    SpareMove();
    EXPECT_EQ(*IceCreamPanel::m_Count, 0);
    SpareMove();
    EXPECT_EQ(Layers({1, 0}, PanelType::IceCream_Block), 1);
}

// One move at a time: nothing, then a bear at its start, then one cell up, then away. The goal
// stays at 1, since a bear that escapes isn't collected.
TEST_F(Collectables, ABearAppearsClimbsAndGetsAwayUncounted) {
    Stage stage = RoomyStageOf({"    R", "    G"});
    AddPanel(stage, CellAt{4, 1}, PanelType::JellyBearStart);
    AddGoal(stage, MissionType::Bear, MissionKind::Bear, 1);
    stage.Bear_MaxExist = 1;
    stage.Bear_Interval = 2;
    Play(stage);

    SpareMove();
    EXPECT_EQ(CountOf(JellyBear), 0);
    SpareMove();
    EXPECT_EQ(KindAt({4, 1}), JellyBear);
    SpareMove();
    EXPECT_EQ(KindAt({4, 0}), JellyBear);
    // The bear climbs by trading places: the R that was above it is now below.
    EXPECT_EQ(Cell({4, 1}).m_Item->m_Color, ColorType::RED);
    SpareMove();
    EXPECT_EQ(CountOf(JellyBear), 0);
    EXPECT_EQ(Heard("bear_goal"), 1);
    EXPECT_EQ(GoalLeft(), 1);
}

// At 0.25 s the jump frame shows, and at 0.75 s the resting one is back.
TEST_F(Collectables, ABearLeapsWithTheFramesOfItsColour) {
    Stage stage = StageOf({"RGY"});
    SetPiece(stage, {0, 0}, JellyBear, ColorType::PURPLE);
    Play(stage);
    auto& bear = static_cast<JellyBearItem&>(*Cell({0, 0}).m_Item);
    bear.playAnim();
    EXPECT_EQ(bear.anim_jellybear->State(), "anim_jellybear_05_clip");
    Wait(0.25f);
    EXPECT_EQ(bear.m_SpriteRender->m_Sprite.Name(), "bear_purple_jump");
    Wait(0.5f);
    EXPECT_EQ(bear.m_SpriteRender->m_Sprite.Name(), "bear_purple");

    bear.playAnim();
    Wait(0.1f);
    // Changes the colour 0.1 s into a second leap. The purple frames of that leap must not
    // overwrite the blue look afterwards.
    bear.SetColor(ColorType::BLUE);
    Wait(0.5f);
    EXPECT_EQ(bear.m_SpriteRender->m_Sprite.Name(), "bear_blue") << "a new look ends the leap";
}

// The food lies on the very cell where bears start, so the spare move gives a bear the chance to
// take its place.
TEST_F(Collectables, AFoodIsNeitherReplacedByABearNorBurst) {
    Stage stage = RoomyStageOf({"    R"});
    SetPiece(stage, {4, 0}, Misson_Food1, ColorType::None);
    AddPanel(stage, CellAt{4, 0}, PanelType::JellyBearStart);
    stage.Bear_MaxExist = 1;
    Play(stage);
    SpareMove();
    Hit({4, 0});
    EXPECT_EQ(KindAt({4, 0}), Misson_Food1);
}

}  // namespace
}  // namespace crumbtrail
