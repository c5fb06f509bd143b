#include <algorithm>

#include <fmt/core.h>

#include "foundation/stage/checks/CheckParts.h"

namespace crumbtrail::checks {
namespace {

/// A cell as falling pieces see it.
struct FeedCell {
    std::vector<DROP_DIR> sides;
    bool isHole = false;
    bool isWall = false;

    bool IsOpen() const { return !isHole && !isWall; }
    bool IsBranch() const { return sides.size() > 1; }
};

using FeedCells = Stage::PerCell<FeedCell>;
/// Per cell, the cell that it always takes its pieces from.
using Sources = Stage::PerCell<std::optional<int>>;

/// Panels that never hold a piece and never go away.
bool IsWall(const PanelData& panel) {
    using enum PanelType;
    const PanelType type = panel.paneltype;
    return type == Fixed_Block || type == Creator_Empty || type == IceCream_Creator ||
           (type >= JewelTree_A && type <= JewelTree_D);
}

/// The sides that the cell has once the stage has started.
std::vector<DROP_DIR> RealSides(const Stage& stage, std::size_t cell) {
    std::vector<DROP_DIR> sides;
    if (cell < stage.DropDirs.size()) sides = stage.DropDirs[cell];
    if (!stage.isUseGravity) {
        if (sides.empty()) sides.emplace_back();
        sides.front() = DROP_DIR::U;
    }
    std::erase(sides, DROP_DIR::List);
    return sides;
}

FeedCells ReadCells(const Stage& stage) {
    if (stage.isUseGravity && stage.DropDirs.size() != kCellCount) {
        Refuse("DropDirs", fmt::format("has {} entries, needs {}", stage.DropDirs.size(), kCellCount));
    }
    FeedCells cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Pannels& panels = stage.panels[cell];
        cells[cell] = {.sides = RealSides(stage, cell),
                       .isHole = panels.Find(PanelType::Default_Empty) != nullptr,
                       .isWall = std::ranges::any_of(panels.listinfo, IsWall)};
        if (cells[cell].sides.empty()) Refuse(fmt::format("DropDirs[{}]", cell), "the cell has no drop side");
    }
    return cells;
}

std::optional<int> NeighbourOn(int cell, DROP_DIR side) {
    switch (side) {
        case DROP_DIR::U: return Neighbour(cell, 0, -1);
        case DROP_DIR::D: return Neighbour(cell, 0, 1);
        case DROP_DIR::L: return Neighbour(cell, -1, 0);
        case DROP_DIR::R: return Neighbour(cell, 1, 0);
        case DROP_DIR::List: break;
    }
    return std::nullopt;
}

std::optional<int> FirstWarpEntrance(const Stage& stage, int pair) {
    std::optional<int> entrance;
    ForEachPanel(stage, [&](int cell, const PanelData& panel) {
        if (!entrance && panel.paneltype == PanelType::Warp_In && panel.value == pair) entrance = cell;
    });
    return entrance;
}

/// A chain of sources ends at a wall, at the board's edge and at a cell with a choice of sides.
std::optional<int> SourceOf(const Stage& stage, const FeedCells& cells, int cell) {
    const FeedCell& own = cells[cell];
    const std::optional<int> beside = NeighbourOn(cell, own.sides.front());
    if (own.isHole) return beside && cells[*beside].IsBranch() ? std::nullopt : beside;
    if (own.isWall || own.IsBranch()) return std::nullopt;

    const auto& panels = stage.panels[cell].listinfo;
    const auto exit =
        std::ranges::find(panels.rbegin(), panels.rend(), PanelType::Warp_Out, &PanelData::paneltype);
    return exit == panels.rend() ? beside : FirstWarpEntrance(stage, exit->value);
}

/// Follows the sources from `start`; a chain longer than the board has cells runs in a circle.
void CheckChainEnds(const Sources& sources, std::optional<int> start) {
    std::optional<int> cell = start;
    for (int step = 0; cell && step < kCellCount; ++step) cell = sources[*cell];
    if (!cell) return;

    int first = *cell;
    for (int next = *sources[*cell]; next != *cell; next = *sources[next]) first = std::min(first, next);
    Refuse(fmt::format("DropDirs[{}]", first),
           fmt::format("the cells from {} on feed one another in a circle", CellName(first)));
}

}  // namespace

void CheckGravity(const Stage& stage) {
    const FeedCells cells = ReadCells(stage);
    Sources sources;
    for (int cell = 0; cell < kCellCount; ++cell) sources[cell] = SourceOf(stage, cells, cell);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!cells[cell].IsOpen()) continue;
        CheckChainEnds(sources, cell);
        if (!cells[cell].IsBranch()) continue;
        // Any of its sides may come into use, and may lead into a circle of holes.
        for (const DROP_DIR side : cells[cell].sides) CheckChainEnds(sources, NeighbourOn(cell, side));
    }
}

}  // namespace crumbtrail::checks
