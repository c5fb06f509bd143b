/*
 * Plays single turns on small hand-drawn boards and compares what follows: the pieces left, the
 * score, the sounds and the news that the recording view was told. Play brings a stage to the
 * point where it takes input; Drag only makes the swap, for tests that watch the middle of a turn,
 * while Move is used where the turn is judged once it is over. A board drawn with fewer than nine
 * rows also gets the row PPOP in its bottom right corner, which holds a move at {8, 8} and {7, 8}.
 */
#include "engine/RecordingView.h"

namespace crumbtrail {
namespace {

using Turn = WatchedStageTest;
using enum ItemType;

// One swap and its outcome: `burst` is how many cells burst together, the swapped piece included,
// and `leaves` is what then stands at `to`, where the special piece is made.
struct ShapeCase {
    const char* name;
    Rows board;
    CellAt from, to;
    int burst;
    ItemType leaves;
};

// clang-format off
const ShapeCase kShapes[] = {
    {"three leave nothing",                    {"  R", "RRB"},                   {2, 0}, {2, 1}, 3, None},
    {"a row of four leaves a column clearer",  {"  R ", "RRBR"},                 {2, 0}, {2, 1}, 4, Line_Y},
    {"a column of four leaves a row clearer",  {"R ", "R ", "BR", "R#"},         {1, 2}, {0, 2}, 4, Line_X},
    {"five in a row leave a rainbow",          {"  R  ", "RRBRR"},               {2, 0}, {2, 1}, 5, Rainbow},
    {"also with an arm",                       {"  R  ", "RRBRR", "##R##", "##R##"}, {2, 0}, {2, 1}, 7, Rainbow},
    {"an L leaves a bomb",                     {"  R ", "  R ", "RRBR"},         {3, 2}, {2, 2}, 5, Bomb},
    {"whichever way it faces",                 {"RBRR", "#R##", "#R##"},         {0, 0}, {1, 0}, 5, Bomb},
    {"a T leaves a diagonal cross",            {" R ", "RBR", "#R#", "#R#"},     {1, 0}, {1, 1}, 5, Line_C},
    {"a square leaves a butterfly",            {"RR ", "RBR"},                   {2, 1}, {1, 1}, 4, Butterfly},
    {"a square goes before a line of three",   {" RR ", "RRBR"},                 {3, 1}, {2, 1}, 4, Butterfly},
};
// clang-format on

TEST_F(Turn, EachShapeBurstsItsPiecesAndLeavesItsSpecialPiece) {
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Play(StageOf(shape.board));
        Drag(shape.from, shape.to);
        // The cells can be counted only while they burst, and the special piece is there only
        // afterwards, so the test waits for both edges of the flag.
        ASSERT_TRUE(WaitUntil([&] { return Cell(shape.to).m_ItemBrusting; }));
        EXPECT_EQ(std::ranges::count(Match().m_ListBoard, true, &Board::m_ItemBrusting), shape.burst);
        ASSERT_TRUE(WaitUntil([&] { return !Cell(shape.to).m_ItemBrusting; }));
        EXPECT_EQ(KindAt(shape.to), shape.leaves);
        if (shape.leaves == None) continue;
        // The special piece takes over the red of its match, except for the rainbow, which has no
        // colour.
        EXPECT_EQ(Cell(shape.to).m_Item->m_Color, shape.leaves == Rainbow ? ColorType::None : ColorType::RED);
    }
}

TEST_F(Turn, ASwapWithoutAMatchGoesBackAndOneIntoACageDoesNotStart) {
    const Rows board{"GBR", "RRY"};
    Stage stage = StageOf(board);
    AddPanel(stage, {2, 1}, PanelType::Lolly_Cage, 1);
    Play(stage);
    // The cage holds the piece at {2, 1}, so the swap is refused before any sound is played.
    Move({2, 0}, {2, 1});
    EXPECT_EQ(m_Audio->Count("blockchange"), 0);
    Move({0, 0}, {1, 0});
    EXPECT_EQ(m_Audio->Count("popup"), 1);
    // The fruitless swap has been undone on the board and on the screen, and it cost no move: all
    // 20 are left.
    EXPECT_EQ(Picture(board), board);
    EXPECT_EQ(Cell({0, 0}).m_Item->Object().Position(), Cell({0, 0}).GetBoardPos());
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(Turn, EachMatchOfACascadeScoresMoreAndTheThirdIsPraised) {
    Play(StageOf({"R", "R", "YR"}));
    Move({1, 2}, {0, 2});
    // The score of a lone match of three is the unit for the cascade below.
    const int single = Match().GameScore;
    EXPECT_EQ(News(), Told{});

    // Red goes first; then green falls into line, and then blue.
    Play(StageOf({"B  ", "B  ", "G  ", "G  ", "R  ", "R  ", "YRP", "G##", "B####PPOP"}));
    // The swap puts red in rows 4 to 6 of column 0. When it has gone, green drops to rows 5 and 6
    // above the green in row 7, and then blue to rows 6 and 7 above the blue in row 8. The counter
    // starts at 1, so three matches take it to 4, and it is back at 1 when the turn ends.
    Move({1, 6}, {0, 6});
    EXPECT_EQ(News(), Told{"combo 4"});
    EXPECT_EQ(Match().GameScore, (1 + 2 + 3) * single);
    EXPECT_EQ(m_Audio->Count("combo3"), 1);
    EXPECT_EQ(Match().ComboCnt, 1);
}

// The one move bursts three red pieces, spends a move and takes one from the bomb's count. A goal
// of 3 is therefore met and one of 4 is not, and a bomb that starts at 1 goes off. Where several
// endings fall together, the goal comes first, then the bomb, then the moves.
TEST_F(Turn, TheEndOfAMoveIsDecidedInOrder) {
    struct Case {
        const char* name;
        int moves, goal, bombCount;
        Told told;
    };
    const Case cases[] = {
        {"play goes on", 2, 4, 2, {}},
        {"the moves run out", 1, 4, 2, {"continue 0, fail 1"}},
        {"the last move wins", 1, 3, 2, {"clear"}},
        {"the bomb goes off", 2, 4, 1, {"continue 5, fail 1"}},
        {"the bomb goes before the moves", 1, 4, 1, {"continue 5, fail 1"}},
        {"the goal goes before the bomb", 2, 3, 1, {"clear"}},
        {"five moves are left", 6, 4, 2, {"warning"}},
    };
    for (const Case& end : cases) {
        Stage stage = StageOf({"  R Y", "RRB #"});
        SetPiece(stage, {4, 0}, TimeBomb);
        stage.limit_Move = end.moves;
        stage.missionInfo.front().count = end.goal;
        stage.TimeBomb_FirstCount = end.bombCount;
        // Clears the fails of the case before, since each lost case expects its own to be the
        // first.
        Match().StageFailCount(false);
        Play(stage);
        Move({2, 0}, {2, 1});
        EXPECT_EQ(News(), end.told) << end.name;
    }
}

TEST_F(Turn, EachContinueOffersMoreAndAClearForgetsTheFails) {
    Stage stage = PlainStage();
    // With no moves and a goal out of reach, the stage is lost as soon as it is played, and the
    // first offer is already waiting when the loop begins.
    stage.limit_Move = 0;
    stage.missionInfo.front().count = 9999;
    Play(stage);
    const auto count = [](ItemType type) {
        return std::ranges::count_if(Match().m_ListBoard,
                                     [type](const Board* cell) { return cell->Holds(type); });
    };
    // The offer climbs from 0 to 2 and stays there.
    for (const int type : {0, 1, 2, 2}) {
        const int fails = Data().SSD_GetData(0).FailCount;
        EXPECT_EQ(News().back(), fmt::format("continue {}, fail {}", type, fails));
        const auto bombs = count(Bomb), rainbows = count(Rainbow);
        Missions().ContinueBonus(type);
        ASSERT_TRUE(WaitUntil([] { return Match().m_MatchState == MatchState::Playing; }));
        EXPECT_EQ(MovesLeft(), 5);
        // The comparison counts as 0 or 1: types 1 and 2 add one bomb, and type 2 adds a rainbow
        // as well.
        EXPECT_EQ(count(Bomb) - bombs, type >= 1);
        EXPECT_EQ(count(Rainbow) - rainbows, type == 2);
        // Takes away the five moves just given, so that settling loses the stage again and brings
        // up the next offer.
        Match().m_CSD.limit_Move = 0;
        Settle();
    }
    // One fail from the start and one after each of the four continues.
    EXPECT_EQ(Data().SSD_GetData(0).FailCount, 5);

    // A stage without goals is won at once.
    stage.missionInfo.clear();
    Play(stage);
    EXPECT_EQ(Data().SSD_GetData(0).FailCount, 0);
    EXPECT_EQ(Data().SSD_GetData(0).TotalClearCnt, 1);
}

TEST_F(Turn, AContinueAfterATimeBombWindsItUpAndMakesTheMovesFive) {
    // Of 3 moves 2 are left, which is raised to 5; of 8 there are 7 left, and these are kept.
    for (const auto& [moves, afterwards] : {std::pair{3, 5}, {8, 7}}) {
        Stage stage = StageOf({"  R Y", "RRB #"});
        SetPiece(stage, {4, 0}, TimeBomb);
        stage.TimeBomb_FirstCount = 1;
        stage.limit_Move = moves;
        Play(stage);
        Move({2, 0}, {2, 1});
        Missions().ContinueBonus(5);
        Settle();
        EXPECT_TRUE(Match().IsAtRest());
        EXPECT_EQ(MovesLeft(), afterwards);
        EXPECT_EQ(Cell({4, 0}).m_Item->m_Value, 5);
    }
}

TEST_F(Turn, ALongCascadeInBonusTimeBringsInColours) {
    Stage stage = StageOf({"R"});
    // Yellow is the colour left out, so it is the first to be brought in and lands at index 3,
    // behind the three in play.
    stage.appearColor = {true, false, true, true};
    Play(stage);
    Match().m_MatchState = MatchState::BonusTime;
    std::vector<int> addedAt;
    for (int combo = 1; combo <= 40; ++combo) {
        const std::size_t colors = Match().m_AppearColor.size();
        Match().ComboPlus(false);
        if (Match().m_AppearColor.size() > colors) addedAt.push_back(combo);
    }
    // Two colours come in, and the next twenty combos add no more.
    EXPECT_EQ(addedAt, (std::vector{10, 20}));
    EXPECT_EQ(Match().m_AppearColor[3], ColorType::YELLOW);
}

TEST_F(Turn, BonusTimeEndsWhenNoPieceIsLeftToTurn) {
    Stage stage = StageOf({"  R", "RRB"});
    // Three red pieces meet the goal with 19 moves still in hand, far more than the five pieces
    // left on the board, so the bonus has to stop for want of pieces.
    stage.missionInfo.front().count = 3;
    Play(stage);
    Move({2, 0}, {2, 1});
    EXPECT_EQ(News(), Told{"clear"});
}

TEST_F(Turn, AGoalRaisedAgainInBonusTimeLeavesTheStageWon) {
    Stage stage = StageOf({"  R", "RRB"});
    stage.missionInfo.front().count = 3;
    Play(stage);
    Drag({2, 0}, {2, 1});
    ASSERT_TRUE(WaitUntil([] { return Match().m_MatchState == MatchState::BonusTime; }));
    // As when a mystery piece turns into something that a goal counts.
    Missions().List_MsInfo_PC.front().count = 1;
    Settle();
    EXPECT_EQ(News(), Told{"clear"});
}

TEST_F(Turn, ADeadBoardIsShuffledAndAHopelessOneIsLost) {
    Play(StageOf({"GYBG"}));
    // Uses up the move in the corner; what is left has none.
    Move({8, 8}, {7, 8});
    EXPECT_EQ(News(), Told{"shuffle"});
    EXPECT_FALSE(Match().ShufflingCheck());
    EXPECT_EQ(Cell({0, 0}).m_Item->Object().LocalScale(), Vec2{1});

    // Two pieces and the one left in the corner cannot make a line in any order, so the shuffle is
    // tried and the game is lost.
    Play(StageOf({"GY"}));
    Move({8, 8}, {7, 8});
    EXPECT_EQ(News(), (Told{"shuffle", "game over"}));

    // All nine rows are given, so no spare move is added in the corner.
    Rows lonely(kBoardSize);
    lonely.front() = "??";
    Play(StageOf(lonely));
    EXPECT_EQ(News(), Told{"game over"}) << "before the first move";
}

TEST_F(Turn, TheHintComesAfterFiveSecondsButNotWhileTheFocusPulses) {
    // Looks at the scale at this instant, so the waits must end while a hinted piece is swollen.
    const auto pulses = [](CellAt at) { return Cell(at).m_Item->Object().LocalScale().x > 1; };
    Stage stage = StageOf({"  R", "RRB"});
    Play(stage);
    Wait(4.9f);
    EXPECT_FALSE(pulses({8, 8}));
    Wait(0.5f);
    // The orange piece at {7, 8} has to make way for the one at {8, 8}, and only the three that
    // would form the line pulse.
    EXPECT_TRUE(pulses({5, 8}) && pulses({6, 8}) && pulses({8, 8})) << "the move nearest the bottom right";
    EXPECT_FALSE(pulses({7, 8}) || pulses({2, 0}));
    Move({2, 0}, {2, 1});
    EXPECT_FALSE(pulses({8, 8}));

    // The focus is on the piece that the hint leaves alone, so the two can be told apart.
    stage.focus = {CellIndex(7, 8)};
    Play(stage);
    Wait(6);
    EXPECT_TRUE(pulses({7, 8}));
    EXPECT_FALSE(pulses({8, 8}));
    Move({2, 0}, {2, 1});
    EXPECT_FALSE(pulses({7, 8}));

    // A focus on a cell without a piece has nothing to pulse, so it holds no hint back.
    stage.focus = {CellIndex(0, 0)};
    Play(stage);
    Wait(4.9f);
    EXPECT_FALSE(pulses({8, 8}));
    Wait(0.5f);
    EXPECT_TRUE(pulses({5, 8}) && pulses({6, 8}) && pulses({8, 8}));
}

}  // namespace
}  // namespace crumbtrail
