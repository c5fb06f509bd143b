/*
 * Puts the marks of drawn layers on a stage as panels, pieces and colours. Paint picks the routine
 * by the layer's name: first the names with rules of their own, then panel types, then piece
 * types. The routines change cells mostly through AddPanel, which keeps each cell's stack in order
 * and clears the piece where a panel leaves no room, and through PutPiece, which keeps item and
 * colour in step. The order of layers matters: "board" lays the floor that the others are checked
 * against, and a later layer can replace what an earlier one put down.
 */
#include "compose/library/Brushes.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "compose/library/Flow.h"
#include "foundation/common/DataError.h"
#include "foundation/stage/Footprint.h"

namespace crumbtrail::compose {
namespace {

constexpr int kCakeQuarterLayers = 3;
/// By `ConveyerBeltDir`: the arrow that points to that side, and the step there.
constexpr std::string_view kArrows = "<^>v";
// With y growing downwards, opposite sides are two places apart in these tables, which PaintBelts
// uses to turn a direction round.
constexpr int kStepX[] = {-1, 0, 1, 0};
constexpr int kStepY[] = {0, -1, 0, 1};

int IndexIn(std::string_view legend, char mark) {
    const std::size_t index = legend.find(mark);
    // The brackets make a string first; a char added straight to the literal would move its
    // pointer instead.
    if (index == std::string_view::npos) throw DataError(mark + (" is none of " + std::string(legend)));
    return static_cast<int>(index);
}

// A type outside the list below keeps the colour that the cell already has, so a coloured piece
// takes the one drawn on the board.
void PutPiece(Stage& stage, int cell, ItemType type) {
    using enum ItemType;
    stage.items[cell] = type;
    if (type == None || type == Rainbow || type == Ghost || type == Donut || type == Spiral || IsFood(type))
        stage.colors[cell] = ColorType::None;
}

void PaintBoard(Stage& stage, const Layer& layer) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        // The marks are in the order of `ColorType`.
        stage.colors[cell] = ColorType{IndexIn(".RYGBPOo", layer.marks[cell])};
        // Comes after the colour, because the panel of a hole makes AddPanel clear both piece and
        // colour.
        AddPanel(stage, cell, layer.Has(cell) ? PanelType::Default_Full : PanelType::Default_Empty);
    }
}

// DropDirs gets one entry for each cell, in cell order. A cell without a mark gets 0, the same as
// 'v'.
void PaintFall(Stage& stage, const Layer& layer) {
    stage.isUseGravity = true;
    for (int cell = 0; cell < kCellCount; ++cell)
        stage.DropDirs.push_back({DROP_DIR{layer.Has(cell) ? IndexIn("v^><", layer.marks[cell]) : 0}});
}

// The dishes are dealt in turn, in the order of the goals: two dishes on five cells give first,
// second, first, second, first.
void PaintFood(Stage& stage, const Layer& layer) {
    std::vector<ItemType> dishes;
    for (const MissionInfo& goal : stage.missionInfo) {
        if (IsFood(goal.kind)) dishes.push_back(FoodItemOf(goal.kind));
    }
    if (dishes.empty()) throw DataError("Food needs a food goal");
    std::size_t next = 0;
    for (const int cell : layer.Cells()) PutPiece(stage, cell, dishes[next++ % dishes.size()]);
}

void PaintPortals(Stage& stage, const Layer& layer) {
    for (const int cell : layer.Cells()) {
        const char mark = layer.marks[cell];
        const PanelType type = std::islower(mark) ? PanelType::Warp_In : PanelType::Warp_Out;
        // Both ends of a portal get the same value, whatever their case: 'c' and 'C' both give 2.
        AddPanel(stage, cell, type).value = std::tolower(mark) - 'a';
    }
}

// The cell that this one's arrow points to, or nothing if the belt has no mark there.
std::optional<int> NextOnBelt(const Layer& layer, int cell) {
    const int side = IndexIn(kArrows, layer.marks[cell]);
    const int x = CellX(cell) + kStepX[side];
    const int y = CellY(cell) + kStepY[side];
    return layer.Has(x, y) ? std::optional(CellIndex(x, y)) : std::nullopt;
}

/// A belt that is not a loop takes its pieces back in at its own start.
void PaintBelts(Stage& stage, const Layer& layer) {
    const std::vector<int> cells = layer.Cells();
    const auto pointsTo = [&](int cell) { return ConveyerBeltDir{IndexIn(kArrows, layer.marks[cell])}; };
    for (const int cell : cells) {
        // The first belt cell whose arrow leads here. If there is none, the belt starts here.
        const auto feeder = std::ranges::find(cells, cell, [&](int from) { return NextOnBelt(layer, from); });
        const bool isStart = feeder == cells.end();
        int end = cell;
        // Stays put once the last cell is reached, so kCellCount steps are enough for a belt of
        // any length. On a closed loop the walk just goes round, and its result is not used.
        for (int steps = 0; steps < kCellCount; ++steps) end = NextOnBelt(layer, end).value_or(end);
        ConveyerBeltInfo info{.Type = ConveyerBeltType::Mid, .Dir_Out = pointsTo(cell)};
        // A piece comes in from the side opposite to the feeder's arrow: a feeder that points
        // right, 2, gives (2 + 2) % 4 = 0, left. A start has no feeder and takes the side behind
        // its own arrow.
        info.Dir_In = ConveyerBeltDir{(static_cast<int>(pointsTo(isStart ? cell : *feeder)) + 2) % 4};
        if (isStart || !NextOnBelt(layer, cell)) {
            info.Type = isStart ? ConveyerBeltType::Start : ConveyerBeltType::End;
            // Of three cells in a line, the first and the last both store the last one's index,
            // and the middle one stores none.
            info.WaropIndex = end;
        }
        AddPanel(stage, cell, PanelType::ConveyerBelt).SetBeltInfo(info);
    }
}

// The layer is a copy, since marks are wiped as they are used up. One mark at the top left is
// enough for a whole piece, and marks on its other cells start no second one. The panel types of
// the parts must follow `first` without a gap.
void PaintQuarters(Stage& stage, Layer layer, PanelType first, int defence) {
    for (const int origin : layer.Cells()) {
        if (!layer.Has(origin)) continue;
        if (!kQuarteredFootprint.FitsAt(origin)) throw DataError(layer.name + " is partly off the board");
        for (int part = 0; part < kQuarteredFootprint.CellCount(); ++part) {
            const int cell = kQuarteredFootprint.Cell(origin, part);
            AddPanel(stage, cell, PanelType{static_cast<int>(first) + part}, defence);
            layer.marks[cell] = kBlank;
        }
    }
}

/// The largest tablet that has its top-left corner at `origin` and one letter all over.
int TabletShapeAt(const Layer& layer, int origin) {
    // Relies on larger tablets having higher numbers, as the first match wins. Touching tablets
    // need different letters, or they may be read as one.
    for (int shape = static_cast<int>(SteleType::Stele_2X3); shape > 0; --shape) {
        const Footprint footprint = *SteleFootprint(shape);
        bool fits = footprint.FitsAt(origin);
        for (int part = 0; fits && part < footprint.CellCount(); ++part)
            fits = layer.marks[footprint.Cell(origin, part)] == layer.marks[origin];
        if (fits) return shape;
    }
    throw DataError("a tablet has a single cell");
}

void PaintTablets(Stage& stage, Layer layer) {
    for (const int origin : layer.Cells()) {
        if (!layer.Has(origin)) continue;
        const int shape = TabletShapeAt(layer, origin);
        const Footprint footprint = *SteleFootprint(shape);
        for (int part = 0; part < footprint.CellCount(); ++part) {
            const int cell = footprint.Cell(origin, part);
            AddPanel(stage, cell, PanelType::Stele, shape, origin);
            // Each tablet cell starts with one layer of cover; a Stele_Hide layer painted later
            // replaces it.
            AddPanel(stage, cell, PanelType::Stele_Hide, 1);
            layer.marks[cell] = kBlank;
        }
    }
}

/// Whether a mark of this panel is a number of layers.
bool IsLayered(PanelType type) {
    using enum PanelType;
    constexpr std::array kLayered{Stele_Hide,  Wafer_floor, S_Tree,   IceCream_Block,
                                  Bread_Block, Lolly_Cage,  Ice_Cage, Bottle_Cage};
    return std::ranges::count(kLayered, type) > 0;
}

void PaintPanels(Stage& stage, const Layer& layer, PanelType type, const Palette& palette) {
    for (const int cell : layer.Cells()) {
        // Called only where the mark is a number, so other panels accept any mark. For crackers
        // and rings, '1' is the first colour of the palette and higher marks wrap round: with four
        // colours, '5' is the first again.
        const auto digit = [&] { return IndexIn("123456", layer.marks[cell]); };
        int defence = IsLayered(type) ? digit() + 1 : -1;
        if (type == PanelType::Cracker || type == PanelType::Ring)
            defence = static_cast<int>(palette[digit() % palette.size()]);
        // A tablet has brought a thin cover along.
        std::erase_if(stage.panels[cell].listinfo,
                      [type](const PanelData& old) { return old.paneltype == type; });
        AddPanel(stage, cell, type, defence);
    }
}

bool LeavesNoRoom(PanelType type) {
    using enum PanelType;
    // The range follows the order in which PanelType is declared, so a type inserted between its
    // ends is included too.
    return IsFixture(type) || (type >= Cake_A && type <= S_Tree) || type == Default_Empty || type == Ring ||
           type == Bread_Block || type == IceCream_Block;
}

}  // namespace

PanelData& AddPanel(Stage& stage, int cell, PanelType type, int defence, int value) {
    // Clears only what is there now. A piece painted on the cell afterwards stays.
    if (LeavesNoRoom(type)) PutPiece(stage, cell, ItemType::None);
    std::vector<PanelData>& stack = stage.panels[cell].listinfo;
    // The stack runs from the highest type to the lowest, and a new panel goes behind its equals:
    // 5 added to 9, 5, 2 gives 9, 5, 5, 2. The reference returned holds only until the cell's
    // stack changes again.
    const auto above = std::ranges::upper_bound(stack, type, std::greater{}, &PanelData::paneltype);
    return *stack.insert(above, {type, defence, value, std::nullopt});
}

void Paint(Stage& stage, const Layer& layer, const Palette& palette) {
    if (layer.name == "board") return PaintBoard(stage, layer);
    // Fall is exempt because it gives a direction to holes as well.
    for (const int cell : layer.Cells()) {
        if (layer.name != "Fall" && !stage.panels[cell].Find(PanelType::Default_Full))
            throw DataError(layer.name + " is drawn over a hole");
    }
    if (layer.name == "Fall") return PaintFall(stage, layer);
    if (layer.name == "Food") return PaintFood(stage, layer);
    if (layer.name == "Warp") return PaintPortals(stage, layer);
    if (layer.name == "Belt") return PaintBelts(stage, layer);
    if (layer.name == "Stele") return PaintTablets(stage, layer);
    if (layer.name == "Cake") return PaintQuarters(stage, layer, PanelType::Cake_A, kCakeQuarterLayers);
    if (layer.name == "JewelTree") return PaintQuarters(stage, layer, PanelType::JewelTree_A, 1);
    // A name that is both a panel and a piece counts as the panel.
    if (const auto panel = ParseEnum<PanelType>(layer.name))
        return PaintPanels(stage, layer, *panel, palette);
    const auto piece = ParseEnum<ItemType>(layer.name);
    if (!piece) throw DataError(layer.name + " is no piece and no panel");
    for (const int cell : layer.Cells()) PutPiece(stage, cell, *piece);
}

}  // namespace crumbtrail::compose
