/*
 * Works out from panels and drop directions where pieces travel, taking breakable panels as
 * already gone. SourceOf traces a cell back to what feeds it. FindChainEnds turns these links
 * round to find cells that feed nothing, and FindDeadCell spreads filling along them until nothing
 * changes. The stage itself is not altered.
 */
#include "compose/library/Flow.h"

#include <algorithm>
#include <bitset>

namespace crumbtrail::compose {
namespace {

struct Step {
    int x, y;
};

bool IsOpen(const Stage& stage, int cell) {
    return std::ranges::none_of(stage.panels[cell].listinfo, [](const PanelData& panel) {
        return panel.paneltype == PanelType::Default_Empty || IsFixture(panel.paneltype);
    });
}

// The step against the fall. The first drop direction indexes the table; without gravity entry 0
// applies, so the source lies above.
Step Upstream(const Stage& stage, int cell) {
    constexpr Step kByDropDir[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return kByDropDir[stage.isUseGravity ? static_cast<int>(stage.DropDirs[cell].front()) : 0];
}

/// The cell that this one is fed from, across holes and through portals; nothing at the head of a chain.
std::optional<int> SourceOf(const Stage& stage, int cell) {
    // An exit whose value matches no entrance falls through to the ordinary search upstream.
    if (const PanelData* exit = stage.panels[cell].Find(PanelType::Warp_Out)) {
        for (int other = 0; other < kCellCount; ++other) {
            const PanelData* entrance = stage.panels[other].Find(PanelType::Warp_In);
            if (entrance && entrance->value == exit->value) return other;
        }
    }
    // Holes have directions of their own, and two that point at each other would keep an unbounded
    // loop going forever.
    for (int steps = 0; steps < kCellCount; ++steps) {
        const Step up = Upstream(stage, cell);
        if (!IsOnBoard(CellX(cell) + up.x, CellY(cell) + up.y)) break;
        cell += CellIndex(up.x, up.y);
        if (!stage.panels[cell].Find(PanelType::Default_Empty)) return cell;
    }
    return std::nullopt;
}

bool IsFed(const Stage& stage, int cell, const std::bitset<kCellCount>& filled) {
    const std::optional<int> source = SourceOf(stage, cell);
    if (!source || filled[*source]) return true;
    if (std::ranges::any_of(stage.panels[*source].listinfo, IsDispenser, &PanelData::paneltype)) return true;
    // Behind a wall, pieces slide in diagonally.
    const Step up = Upstream(stage, cell);
    // The two cells beside the upstream one: for a cell at 4,5 fed from above, these are 5,4 and
    // 3,4.
    return std::ranges::any_of(std::array{-1, 1}, [&](int side) {
        const int x = CellX(cell) + up.x + side * up.y;
        const int y = CellY(cell) + up.y + side * up.x;
        return IsOnBoard(x, y) && filled[CellIndex(x, y)];
    });
}

bool LiesInLineOfThree(const Stage& stage, int cell) {
    for (const Step along : {Step{1, 0}, Step{0, 1}}) {
        int run = 0;
        // Three in a row among these five must include the middle one, so a run of 3 proves a line
        // through the cell.
        for (int offset = -2; offset <= 2; ++offset) {
            const bool open =
                compose::IsOpen(stage, CellX(cell) + offset * along.x, CellY(cell) + offset * along.y);
            run = open ? run + 1 : 0;
            if (run == 3) return true;
        }
    }
    return false;
}

}  // namespace

bool IsDispenser(PanelType type) {
    using enum PanelType;
    // Rests on the order of PanelType: an enumerator inserted between these two becomes a
    // dispenser.
    return type == Creator_Empty || (type >= Creator_Key_TimeBomb && type <= Creator_Food);
}

bool IsFixture(PanelType type) {
    using enum PanelType;
    return type == Fixed_Block || type == IceCream_Creator || IsDispenser(type) ||
           (type >= JewelTree_A && type <= JewelTree_D);
}

bool IsOpen(const Stage& stage, int x, int y) {
    return IsOnBoard(x, y) && IsOpen(stage, CellIndex(x, y));
}

std::vector<int> FindChainEnds(const Stage& stage) {
    std::bitset<kCellCount> feedsAnother;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::optional<int> source = SourceOf(stage, cell);
        // A closed cell takes nothing, so the cell that would feed it can still be an end.
        if (source && IsOpen(stage, cell)) feedsAnother.set(*source);
    }
    std::vector<int> ends;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (IsOpen(stage, cell) && !feedsAnother[cell]) ends.push_back(cell);
    }
    return ends;
}

std::optional<int> FindDeadCell(const Stage& stage) {
    std::bitset<kCellCount> filled;
    // Sweeps repeat because pieces may travel against the order of the indices. Cells are never
    // unfilled, so this ends.
    for (bool spreads = true; spreads;) {
        spreads = false;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!filled[cell] && IsOpen(stage, cell) && IsFed(stage, cell, filled))
                filled[cell] = spreads = true;
        }
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (IsOpen(stage, cell) && !(filled[cell] && LiesInLineOfThree(stage, cell))) return cell;
    }
    return std::nullopt;
}

}  // namespace crumbtrail::compose
