/*
 * Starts stages under chosen conditions and checks the board that comes out of it: the relief
 * given after repeated fails, the random filling, the shuffle, the centring of the tiles and the
 * reading of the tree table. A test fills in a Stage value, hands it to Start or Play, and then
 * reads the result from Match(). Saved records and resource overlays have to be in place before
 * that call, because the start is what reads them.
 */
#include "engine/StageTest.h"
#include "pieces/ItemManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/system/Resources.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

using StageSetup = StageTest;

// The relief grows with the number of fails. With all six colours and a red goal, three fails
// bring 3 moves, four also make orange rare, seven drop orange, and eleven leave RYGB. Four
// colours are the floor, and the goal's colour is spared: at six fails with an orange goal it is
// purple that turns rare. Stage 10001 gets no relief even at eleven fails.
TEST_F(StageSetup, RepeatedFailsBringMovesAndTakeColoursAway) {
    struct Case {
        int stage, fails, colors;
        MissionKind goal;
        int extraMoves;
        const char* inPlay;  ///< A rare colour is last.
        int rarity;
    };
    using enum MissionKind;
    const Case cases[] = {
        {1, 2, 6, Red, 0, "RYGBPO", 0},   {1, 3, 6, Red, 3, "RYGBPO", 0},      {1, 4, 6, Red, 3, "RYGBPO", 7},
        {1, 4, 4, Red, 3, "RYGB", 0},     {1, 6, 6, Orange, 3, "RYGBOP", 3},   {1, 7, 6, Red, 3, "RYGBP", 0},
        {1, 8, 6, Purple, 5, "RYGPB", 7}, {1, 10, 6, Red, 5, "RYGBP", 3},      {1, 10, 5, Red, 5, "RYGB", 0},
        {1, 11, 6, Red, 5, "RYGB", 0},    {10001, 11, 6, Red, 0, "RYGBPO", 0},
    };
    for (const Case& relief : cases) {
        SCOPED_TRACE(testing::Message() << relief.fails << " fails, " << relief.colors << " colours");
        Stage stage = PlainStage();
        // Switches off the colours after the first so many, so that 4 leaves RYGB.
        std::fill(stage.appearColor.begin() + relief.colors, stage.appearColor.end(), false);
        stage.missionInfo.front().kind = relief.goal;
        SSD record;
        record.FailCount = relief.fails;
        // The index is assigned inside the call, so the record is saved under the very stage that
        // Start then looks up.
        Data().SSD_Save(Match().m_StageIndex = relief.stage, record);
        Start(stage);

        std::string inPlay;
        for (const ColorType color : Match().m_AppearColor) inPlay += EnumName(color).front();
        EXPECT_EQ(inPlay, relief.inPlay);
        EXPECT_EQ(Match().m_CrazyColorProb, relief.rarity);
        EXPECT_EQ(MovesLeft(), 20 + relief.extraMoves);
    }
}

TEST_F(StageSetup, RandomPiecesStartWithAMoveAndNoMatchAndGivenOnesStay) {
    Stage stage = PlainStage();
    // The first four colours do not include orange, so no random neighbour can lengthen the given
    // line.
    stage.appearColor = {true, true, true, true};
    std::fill_n(stage.colors.begin(), 3, ColorType::ORANGE);
    for (int play = 0; play < 30; ++play) {
        Play(stage);
        EXPECT_EQ(Picture({"OOO"}), Rows{"OOO"});
        EXPECT_EQ(Match().GameScore, 0);
        EXPECT_FALSE(Match().ShufflingCheck());
        // The given line in cells 0 to 2 is a match itself, so the search begins behind it.
        for (int cell = 3; cell < kCellCount; ++cell) {
            ASSERT_TRUE(Match().m_ListBoard[cell]->FindMatchesAround(2).empty());
        }
    }
}

TEST_F(StageSetup, AShuffleThatCannotHelpAMatchAtSomeCellLetsItGoWhenPlayBegins) {
    // Red, yellow and green are the only colours, and the blue piece lies beside two monsters of each, which
    // the shuffle leaves as they are: whatever it makes of the piece forms a line. The four pieces below
    // leave no move, and the shuffle can make one of them.
    Stage stage = StageOf({"  G", "  G", "RRBYY", "", "RYR", "  Y", "", "", ""});
    for (const CellAt at :
         {CellAt{2, 0}, CellAt{2, 1}, CellAt{0, 2}, CellAt{1, 2}, CellAt{3, 2}, CellAt{4, 2}})
        SetPiece(stage, at, ItemType::JellyMon);
    stage.appearColor = {true, true, true};
    for (int play = 0; play < 5; ++play) {
        Play(stage);
        ASSERT_EQ(Match().m_MatchState, MatchState::Playing);
        int eaten = 0;
        for (Board* cell : Match().m_ListBoard) {
            if (const auto* monster = dynamic_cast<const JellyMon*>(cell->m_Item)) eaten += monster->m_EatCnt;
            EXPECT_TRUE(!cell->Holds(ItemType::Normal) || cell->FindMatchesAround(2).empty())
                << "a line stands at " << cell->X << "," << cell->Y;
        }
        EXPECT_EQ(eaten, 1) << "a monster ate the piece in the middle";
    }
}

TEST_F(StageSetup, TheTilesAreCentredWhereverTheyLieOnTheGrid) {
    Start(PlainStage());
    // On a nine by nine board this is the middle cell, and its position serves as the reference
    // below.
    const Vec3 centre = Cell({4, 4}).GetBoardPos();
    EXPECT_NEAR(centre.x, 0, 1e-5f);

    Rows rows(kBoardSize);
    // The tiles fill columns 1 to 5 of rows 1 to 3, so their middle is (3, 2). Row 0 is the one
    // empty row above, and rows 4 to 8 are the five below.
    rows[1] = rows[2] = rows[3] = " ?????";
    Start(StageOf(rows));
    EXPECT_LT(glm::distance(Cell({3, 2}).GetBoardPos(), centre), 1e-5f);
    EXPECT_EQ(Match().TopEmptyCnt, 1);
    EXPECT_EQ(Match().BottomEmptyCnt, 5);
}

TEST_F(StageSetup, ABrokenTreeTableIsReadOnceAtEachStart) {
    ScratchFolder items;
    items.Write("S_TreeData.txt", "{\"List_Prob\":");
    const ResourceOverlay brokenTree(items.Path(), "Data/Stage/Item/");
    // Drops a table loaded earlier, which would hide the broken file.
    ItemManager::Instance->m_S_TreeData.reset();
    for (int start = 1; start <= 2; ++start) {
        Match().StartGame(1);
        // The count rises by one with each start, so a failed read is neither repeated within a
        // start nor remembered for the next.
        EXPECT_EQ(LogCount("S_TreeData.txt 파일이 존재하지 않습니다."), start);
    }
    EXPECT_FALSE(ItemManager::Instance->m_S_TreeData);
    EXPECT_TRUE(Match().GameField->IsActive()) << "the stage goes on without trees";
}

}  // namespace
}  // namespace crumbtrail
