/*
 * Tests single cells on the real rules: which neighbours they list, how hits wear down panels and
 * pieces, what a mystery turns into and how colours are drawn. The tests lay out a small board
 * with `StageOf`, act on a cell directly or by a drag, and read the board afterwards. A hit plays
 * out over time, so most checks come after a wait.
 */
#include "engine/StageTest.h"
#include "pieces/ItemManager.h"

namespace crumbtrail {
namespace {

using Cells = StageTest;

// Keeps the order of the list, so the comparisons check the order as well as the cells.
std::vector<int> Indices(const Board::List& cells) {
    std::vector<int> indices;
    for (const Board* cell : cells) indices.push_back(cell->Index());
    return indices;
}

void Hit(Board& cell) {
    cell.Brust(true, 0, true, false, ItemType::Bomb);
}

TEST_F(Cells, ListsOfCellsStopAtTheEdgeOfTheGrid) {
    Start(StageOf({"R"}));
    // A row holds nine cells, so the cell at column x and row y has the index x + 9y. The flag
    // leaves out the cell itself: 0 is listed here, 10 is missing from the next list.
    EXPECT_EQ(Indices(Cell({0, 0}).GetBoardAround(1, false)), (std::vector{0, 1, 9, 10}));
    EXPECT_EQ(Indices(Cell({1, 1}).GetBoardAround(1, true)), (std::vector{0, 1, 2, 9, 11, 18, 19, 20}));
    // The block covers columns 7 and 8 of rows 0 and 1. Of the ring around it only column 6 and
    // row 2 lie on the grid.
    EXPECT_EQ(Indices(Cell({7, 0}).GetBoardAround2X2(1, true)), (std::vector{6, 15, 24, 25, 26}));
    EXPECT_EQ(Indices(Cell({6, 2}).GetBoardDir(SQR_DIR::TOPRIGHT)), (std::vector{24, 16, 8}));
    EXPECT_EQ(Indices(Cell({6, 2}).GetBoardDir(SQR_DIR::LEFT, 2)), (std::vector{24, 23}));
}

TEST_F(Cells, AHitGoesThroughJamAndAPanelRecoversBeforeTheNext) {
    Stage stage = StageOf({"."});
    AddPanel(stage, {0, 0}, PanelType::Bread_Block, 2);
    AddPanel(stage, {0, 0}, PanelType::Jam);
    Play(stage);
    Board& cell = Cell({0, 0});
    const Panel& bread = *cell.GetPanel(PanelType::Bread_Block);

    Hit(cell);
    Wait(0.1f);
    // This hit comes too soon after the first and changes nothing: the first took the defence from
    // 2 to 1, and there it stays.
    Hit(cell);
    EXPECT_EQ(bread.Defence, 1);
    Wait(0.1f);
    Hit(cell);
    Wait(1);
    EXPECT_FALSE(cell.GetPanel(PanelType::Bread_Block));
    // Three hits were made, but only two counted and scored.
    EXPECT_EQ(Match().GameScore, 2 * bread.DestoryScore);

    Hit(cell);
    EXPECT_FALSE(cell.IsBusy()) << "jam alone takes no hit";
}

TEST_F(Cells, ABurstReachesTheFloorBelowAndWhatBreaksNextDoor) {
    Stage stage = StageOf({"#.#", "*RG"});
    SetPiece(stage, {0, 1}, ItemType::Donut);
    AddPanel(stage, {1, 0}, PanelType::Bread_Block, 2);
    for (int x = 0; x < 3; ++x) AddPanel(stage, {x, 1}, PanelType::Wafer_floor, 1);
    Play(stage);
    // The red piece and its own floor go, and the bread above drops from 2 to 1. The donut next
    // door breaks but shields its floor, and the green piece is left alone.
    Hit(Cell({1, 1}));
    Wait(1);
    EXPECT_EQ(Picture({"#.#", "..G"}), (Rows{"#.#", "..G"}));
    EXPECT_EQ(Cell({1, 0}).GetPanel(PanelType::Bread_Block)->Defence, 1);
    EXPECT_FALSE(Cell({1, 1}).GetPanel(PanelType::Wafer_floor));
    EXPECT_TRUE(Cell({0, 1}).GetPanel(PanelType::Wafer_floor)) << "the donut took the hit";
    EXPECT_TRUE(Cell({2, 1}).GetPanel(PanelType::Wafer_floor));
}

TEST_F(Cells, AMysteryOnABeltNeverBecomesAPanel) {
    Stage stage = StageOf({"R#R."});
    for (const int x : {2, 3}) {
        AddPanel(stage, {x, 0}, PanelType::ConveyerBelt)
            .SetBeltInfo({x == 2 ? ConveyerBeltType::Start : ConveyerBeltType::End, ConveyerBeltDir::Left,
                          ConveyerBeltDir::Right});
    }
    Play(stage);
    MysteryData& table = *ItemManager::Instance->m_MysteryData;
    auto& weights = table.List_Prob[static_cast<int>(stage.Mystery_SettingType)];
    std::ranges::fill(weights, 0);
    // Bread outweighs the bomb by 100,000 to 1, so a bomb on the belt shows that panels are ruled
    // out there, not that the draw was lucky.
    weights[12] = 100'000;  // Bread of three layers.
    weights[18] = 1;        // A time bomb.
    table.InitTotal();

    Cell({0, 0}).MysteryChange(ColorType::BLUE);
    Cell({2, 0}).MysteryChange(ColorType::BLUE);
    EXPECT_EQ(KindAt({0, 0}), ItemType::None);
    EXPECT_EQ(Cell({0, 0}).GetPanel(PanelType::Bread_Block)->Defence, 3);
    EXPECT_EQ(KindAt({2, 0}), ItemType::TimeBomb);
    EXPECT_EQ(Cell({2, 0}).m_Item->m_Color, ColorType::BLUE);
}

TEST_F(Cells, NothingOfAMoveReachesAStageStartedInTheMiddleOfIt) {
    const Rows before{"GBRY", "RRYR"}, after{"....", "GBYY"};
    // Swapping the R and Y of the third column lines up RRRR in the second row. `after` lends only
    // its shape to the picture; what counts is that every later run gives the same picture and
    // score as the first.
    const auto playFromStart = [&] {
        Play(StageOf(before));
        EXPECT_EQ(Picture(before), before);
        EXPECT_EQ(Match().GameScore, 0);
        Move({2, 0}, {2, 1});
        return std::pair{Picture(after), Match().GameScore};
    };
    const auto undisturbed = playFromStart();
    ASSERT_GT(undisturbed.second, 0);
    for (int frames = 0; frames < 90; frames += 2) {
        Play(StageOf(before));
        Drag({2, 0}, {2, 1});
        Step(frames);
        ASSERT_EQ(playFromStart(), undisturbed) << "restarted after " << frames << " frames";
    }
}

TEST_F(Cells, AStageOfOneColourKeepsItAndARareColourIsRare) {
    Stage stage = StageOf({"?"});
    // The flags begin at red, so only the second colour, yellow, may appear.
    stage.appearColor = {false, true};
    Play(stage);
    Item& piece = *Cell({0, 0}).m_Item;
    piece.SetColorRandomOther();
    EXPECT_EQ(piece.m_Color, ColorType::YELLOW);

    Match().m_AppearColor = {ColorType::RED, ColorType::BLUE};
    Match().m_CrazyColorProb = 3;
    int rare = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_EQ(piece.GetColorRandom(false), ColorType::RED);
        rare += piece.GetColorRandom(true) == ColorType::BLUE;
    }
    // About 300 are expected. The standard deviation is near 16, so a margin of 60 leaves room for
    // chance.
    EXPECT_NEAR(rare, 2000 * 0.3 / 2, 60);
}

}  // namespace
}  // namespace crumbtrail
