/*
 * Swaps each pair of special pieces and checks which cells are emptied and which goals are
 * counted. The table kPairs describes a pair by a shape, the expected counts and a range for cells
 * cleared by chance. Check builds the stage, makes the swap with the pieces pinned, and then sorts
 * the cells into expected, by chance and untouched. Shapes work on offsets, so one row of the
 * table serves for any place on the board. A separate test covers partners that leave a piece
 * behind.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "pieces/ItemManager.h"
#include "pieces/SpecialsTest.h"

namespace crumbtrail {
namespace {

using enum ItemType;
using Goal = MissionKind;

/// The one plain orange piece. The pair is orange too, and so is a goal, which draws butterflies here.
constexpr CellAt kMark{6, 7};

/// A cell as seen from the places that matter.
struct Offsets {
    CellAt drop;     ///< Where the dragged piece was let go.
    CellAt partner;  ///< The cell of the case's second piece.
    CellAt mark;
};

// The shapes take the distance to their centre, not a cell, so (0,0) is the centre itself and
// belongs to each of these four.
bool Row(CellAt d) {
    return d.y == 0;
}
bool Column(CellAt d) {
    return d.x == 0;
}
bool Diagonals(CellAt d) {
    return std::abs(d.x) == std::abs(d.y);
}
// A range of 1 is 3 x 3 cells and a range of 2 is 5 x 5; the board's edge cuts them off.
bool Square(CellAt d, int range) {
    return std::abs(d.x) <= range && std::abs(d.y) <= range;
}

// With range 0 only the marked cell is left.
bool Mark(Offsets o) {
    return Square(o.mark, 0);
}
bool Plus(Offsets o) {
    return Row(o.drop) || Column(o.drop);
}
bool Star(Offsets o) {
    return Plus(o) || Diagonals(o.drop);
}
// Three rows and three columns.
bool WidePlus(Offsets o) {
    return std::abs(o.drop.x) <= 1 || std::abs(o.drop.y) <= 1;
}
// Both diagonals with the cells beside them: (3,2) is in, as 3 and 2 differ by one, and (3,1) is
// out.
bool WideDiagonals(Offsets o) {
    return std::abs(std::abs(o.drop.x) - std::abs(o.drop.y)) <= 1;
}
// The pair's own cells must still be empty, because Check tests those separately.
bool Nothing(Offsets) {
    return false;
}

// A goal listed with 0 must not be counted at all, while a goal that isn't listed goes unchecked.
struct PairCase {
    ItemType first, second;
    bool (*cleared)(Offsets);  ///< Besides the pair's own cells.
    std::map<Goal, int> reported;
    /// How many more cells are cleared by chance, at least and at most.
    int fewest = 0, most = 0;
};

// The ranges come from counting cells. For a rainbow with a line, in a pair that lies side by
// side, two rows clear 18 cells; without the pair's two and the mark, 15 are left. Two columns
// touch only one cell of the pair, which leaves 16. The ghost's upper limit of 27 is three bombs
// of nine cells. A bomb as its partner makes four bombs for the goal, but no pair of bombs.
const PairCase kPairs[] = {
    {Butterfly, Butterfly, Mark, {}, 2, 2},
    {Line_X, Butterfly, [](Offsets o) { return Row(o.mark); }, {{Goal::Line, 1}, {Goal::Line_Line, 0}}},
    {Line_Y, Butterfly, [](Offsets o) { return Column(o.mark); }, {{Goal::Line, 1}}},
    {Line_C,
     Butterfly,
     [](Offsets o) { return Diagonals(o.mark); },
     {{Goal::Cross, 1}, {Goal::Cross_Line, 0}}},
    {Bomb, Butterfly, [](Offsets o) { return Square(o.mark, 1); }, {{Goal::Bomb, 1}, {Goal::Bomb_Line, 0}}},
    {Line_X, Line_X, Plus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_X, Line_Y, Plus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_Y, Line_Y, Plus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_C, Line_X, Star, {{Goal::Cross, 1}, {Goal::Line, 1}, {Goal::Cross_Line, 1}}},
    {Line_C, Line_Y, Star, {{Goal::Line_Line, 0}, {Goal::Cross_Cross, 0}, {Goal::Cross_Line, 1}}},
    {Line_C, Line_C, Star, {{Goal::Cross, 2}, {Goal::Cross_Line, 0}, {Goal::Cross_Cross, 1}}},
    {Bomb, Line_X, WidePlus, {{Goal::Bomb, 1}, {Goal::Line, 1}, {Goal::Bomb_Line, 1}}},
    {Bomb, Line_Y, WidePlus, {{Goal::Bomb_Cross, 0}, {Goal::Line_Line, 0}, {Goal::Bomb_Line, 1}}},
    {Bomb, Line_C, WideDiagonals, {{Goal::Bomb, 1}, {Goal::Cross, 1}, {Goal::Bomb_Cross, 1}}},
    {Bomb, Bomb, [](Offsets o) { return Square(o.drop, 2); }, {{Goal::Bomb, 2}, {Goal::Bomb_Bomb, 1}}},

    {Rainbow, Normal, Mark, {{Goal::Rainbow, 1}, {Goal::Rainbow_Line, 0}}},
    {Rainbow, JellyBear, Mark, {{Goal::Rainbow, 1}}},
    {Rainbow, TimeBomb, Mark, {{Goal::Rainbow, 1}, {Goal::TimeBomb, 1}}},
    {Rainbow, Chameleon, Mark, {{Goal::Rainbow, 1}}},
    {Rainbow, Key, Mark, {{Goal::Rainbow, 1}}},
    {Rainbow, Butterfly, Mark, {{Goal::Rainbow, 1}}, 2, 2},
    // Each of the two new lines takes its row or its column.
    {Rainbow, Line_X, Mark, {{Goal::Rainbow, 1}, {Goal::Line, 2}, {Goal::Rainbow_Line, 1}}, 13, 16},
    {Rainbow, Line_Y, Mark, {{Goal::Rainbow, 1}, {Goal::Line, 2}, {Goal::Rainbow_Line, 1}}, 13, 16},
    {Rainbow,
     Line_C,
     [](Offsets o) { return Diagonals(o.mark) || Diagonals(o.partner); },
     {{Goal::Rainbow, 1}, {Goal::Cross, 2}, {Goal::Rainbow_Cross, 1}}},
    {Rainbow,
     Bomb,
     [](Offsets o) { return Square(o.mark, 1) || Square(o.partner, 1); },
     {{Goal::Rainbow, 1}, {Goal::Bomb, 2}, {Goal::Rainbow_Bomb, 1}}},
    {Rainbow, Rainbow, [](Offsets) { return true; }, {{Goal::Rainbow, 2}, {Goal::Rainbow_Rainbow, 1}}},

    // The ghost's three bombs land anywhere; its partner goes off as if it had been hit.
    {Ghost, Normal, Nothing, {{Goal::Bomb, 3}}, 4, 27},
    {Ghost, JellyBear, Nothing, {{Goal::Bomb, 3}}, 4, 27},
    {Ghost, TimeBomb, Nothing, {{Goal::Bomb, 3}, {Goal::TimeBomb, 1}}, 4, 27},
    {Ghost, Chameleon, Nothing, {{Goal::Bomb, 3}}, 4, 27},
    {Ghost, Key, Nothing, {{Goal::Bomb, 3}}, 4, 27},
    {Ghost, Butterfly, Mark, {{Goal::Bomb, 3}}, 3, 27},
    {Ghost, Line_X, [](Offsets o) { return Row(o.partner); }, {{Goal::Bomb, 3}, {Goal::Line, 1}}, 3, 27},
    {Ghost, Line_Y, [](Offsets o) { return Column(o.partner); }, {{Goal::Bomb, 3}, {Goal::Line, 1}}, 3, 27},
    {Ghost,
     Line_C,
     [](Offsets o) { return Diagonals(o.partner); },
     {{Goal::Bomb, 3}, {Goal::Cross, 1}},
     3,
     27},
    {Ghost,
     Bomb,
     [](Offsets o) { return Square(o.partner, 1); },
     {{Goal::Bomb, 4}, {Goal::Bomb_Bomb, 0}},
     3,
     27},
    {Ghost, Rainbow, Nothing, {{Goal::Rainbow, 1}, {Goal::Rainbow_Rainbow, 0}}, 4, 44},
};

class CombinationTest : public SpecialsTest, public testing::WithParamInterface<PairCase> {
protected:
    // Far above any count in the table, so the goals stay open and the stage isn't won halfway.
    static constexpr int kPlenty = 99;

    static Stage StageWith(const PairCase& pair, CellAt first, CellAt second) {
        // Rainbow and ghost have no colour. The other kinds are orange like the mark, which is how
        // a rainbow's effect gets from its partner to the mark.
        const auto colorOf = [](ItemType type) {
            return type == Rainbow || type == Ghost ? ColorType::None : ColorType::ORANGE;
        };
        Stage stage = PatternStage();
        SetPiece(stage, kMark, Normal, ColorType::ORANGE);
        SetPiece(stage, first, pair.first, colorOf(pair.first));
        SetPiece(stage, second, pair.second, colorOf(pair.second));
        stage.isOrderSMission = true;
        stage.missionInfo = {{MissionType::OrderN, Goal::Orange, kPlenty}};
        // Goals expected to stay at 0 are added too, or there would be nothing to read them from.
        for (const auto& [goal, count] : pair.reported)
            stage.missionInfo.push_back({MissionType::OrderS, goal, kPlenty});
        return stage;
    }

    // dragFirst decides which of the pair starts in the dragged cell. The drop point is the same
    // either way, but the partner's cell is not, and shapes around the partner move with it.
    void Check(CellAt from, CellAt to, bool dragFirst) {
        const PairCase& pair = GetParam();
        SCOPED_TRACE(
            fmt::format("the {} piece dragged to {},{}", dragFirst ? "first" : "second", to.x, to.y));
        const CellAt second = dragFirst ? to : from;
        Play(StageWith(pair, dragFirst ? from : to, second));
        const int moves = MovesLeft();
        // The stage counts its own time bombs for their goal.
        for (MissionInfo& goal : Missions().List_MsInfo_PC) goal.count = kPlenty;
        // Pinned after Play and before the swap, so a cell that was cleared stays empty until it
        // is looked at. The pins come off again for the next call in the same test.
        PinPieces();
        Move(from, to);
        UnpinPieces();

        int byChance = 0;
        for (const Board* cell : Match().m_ListBoard) {
            const CellAt at{cell->X, cell->Y};
            // The offsets follow the order of the fields in Offsets: drop, partner, mark. The two
            // swapped cells must be empty whatever the shape says.
            if (at == from || at == to || pair.cleared({at - to, at - second, at - kMark})) {
                EXPECT_FALSE(cell->m_Item) << "at " << at.x << "," << at.y;
            } else if (!cell->m_Item) {
                // Empty although the shape doesn't include it. Such cells are only counted, and
                // the pair's range judges the sum; a pair without a range allows none.
                ++byChance;
            }
        }
        EXPECT_GE(byChance, pair.fewest);
        EXPECT_LE(byChance, pair.most);
        // Goals count down from kPlenty, so what is missing from it is the number reported.
        for (const auto& [goal, count] : pair.reported)
            EXPECT_EQ(kPlenty - Missions().GetMissionLeftCnt(MissionType::OrderS, goal), count)
                << EnumName(goal);
        // However much the swap sets off, it costs one move.
        EXPECT_EQ(MovesLeft(), moves - 1);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
};

// Six stages per pair: three places, each with either piece dragged. The edge and the corner show
// that the shapes are cut off there and don't wrap round to the next row.
TEST_P(CombinationTest, ClearsItsCellsAndReportsItsGoalsInTheMiddleAtAnEdgeAndInACorner) {
    for (const bool dragFirst : {true, false}) {
        Check({3, 4}, {4, 4}, dragFirst);
        Check({8, 2}, {8, 3}, dragFirst);
        Check({1, 0}, {0, 0}, dragFirst);
    }
}

// The special piece starts in column 0 and its partner in column 1. Whichever of them is dragged,
// the piece that is left must be found in column 1. The wall in column 2 keeps the orange piece in
// column 3 apart, so only something that works by colour reaches it.
TEST_F(SpecialsTest, AMysteryOrAMonsterSwappedWithARainbowOrAGhostLeavesAPieceInItsCell) {
    for (const ItemType special : {Rainbow, Ghost}) {
        for (const ItemType partner : {Mystery, JellyMon}) {
            for (const bool dragPartner : {true, false}) {
                Stage stage = StageOf({"*O#O"});
                SetPiece(stage, {0, 0}, special);
                SetPiece(stage, {1, 0}, partner);
                Play(stage);
                // With all weights at zero the mystery piece turns into a normal one, which the
                // check below expects. The totals have to be worked out again after the change.
                for (auto& weights : ItemManager::Instance->m_MysteryData->List_Prob)
                    std::ranges::fill(weights, 0);
                ItemManager::Instance->m_MysteryData->InitTotal();
                dragPartner ? Move({1, 0}, {0, 0}) : Move({0, 0}, {1, 0});

                // KindAt gives None for an empty cell, so this says that the special piece is used
                // up.
                EXPECT_EQ(KindAt({0, 0}), None);
                if (special == Rainbow) {
                    EXPECT_EQ(KindAt({3, 0}), None) << "it has the partner's colour";
                } else if (partner == Mystery && !Cell({1, 0}).m_Item) {
                    // Skips the last two checks, which need a piece in the cell.
                    continue;  // What it became may be one of the ghost's three.
                }
                ASSERT_EQ(KindAt({1, 0}), partner == Mystery ? Normal : JellyMon);
                // The piece must also be drawn at its cell, and not be left where the swap had
                // moved it.
                EXPECT_EQ(Vec2{Cell({1, 0}).m_Item->Object().Position()}, Vec2{Cell({1, 0}).GetBoardPos()});
            }
        }
    }
}

// The names must be unique within the suite, so a pair may stand in the table only once in the
// same order.
INSTANTIATE_TEST_SUITE_P(EveryPair, CombinationTest, testing::ValuesIn(kPairs), [](const auto& test) {
    return fmt::format("{}_with_{}", EnumName(test.param.first), EnumName(test.param.second));
});

}  // namespace
}  // namespace crumbtrail
