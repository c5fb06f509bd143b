/*
 * Checks that a stage's panels fit together on the board and throws at the first fault.
 * `CheckPanels` walks the panels once and wraps each in a `Placed` that knows its cell, from which
 * defences, four-part bodies and steles are judged on the spot. Belts are only gathered on that
 * walk and judged after it, since a break or fork shows only once all belts are known. The belt
 * records must already be readable, which `CheckWellFormed` settles beforehand.
 */
#include <algorithm>

#include <fmt/core.h>

#include "foundation/stage/Footprint.h"
#include "foundation/stage/checks/CheckParts.h"

namespace crumbtrail::checks {
namespace {

/// The defence of a panel that is never hit.
constexpr int kUnbreakable = -1;
constexpr int kMostLayers = 999;

// Both bounds are allowed values. A stele keeps its shape in `defence`, but only in the cell that
// its `value` names: with `value` 12, the panel in cell 12 needs a `SteleType`, while the one in
// cell 13 gets the general range of -1 to 999.
std::pair<int, int> DefenceRange(int cell, const PanelData& panel) {
    if (panel.paneltype == PanelType::Cracker || panel.paneltype == PanelType::Ring) {
        return {static_cast<int>(ColorType::RED), static_cast<int>(ColorType::Rnd)};
    }
    if (panel.paneltype == PanelType::Stele && panel.value == cell) {
        return {static_cast<int>(SteleType::Stele_2X1), static_cast<int>(SteleType::Stele_2X3)};
    }
    return {kUnbreakable, kMostLayers};
}

/// One panel where it lies, for the checks that look around it.
struct Placed {
    const Stage& stage;
    int cell;
    const PanelData& panel;

    [[noreturn]] void Fail(std::string_view reason) const { Refuse(PanelField(stage, cell, panel), reason); }
    const PanelData* Find(int at, PanelType type) const { return stage.panels[at].Find(type); }

    void RequireOnlyOfItsKind() const {
        // Compares addresses, so `panel` must be the stage's own object and not a copy. Of two
        // panels of one kind, `Find` can return only one, and the other fails.
        if (Find(cell, panel.paneltype) != &panel) {
            Fail(fmt::format("a second {} in one cell", EnumName(panel.paneltype)));
        }
    }
};

void CheckDefence(const Placed& at) {
    const auto [lowest, highest] = DefenceRange(at.cell, at.panel);
    if (at.panel.defence < lowest || at.panel.defence > highest) {
        RefuseRange(PanelField(at.stage, at.cell, at.panel) + ".defence", at.panel.defence, lowest, highest);
    }
}

/// Checks the body, if any, of which this is one of the four parts that start with the kind `first`.
void CheckQuarter(const Placed& at, PanelType first, std::string_view body) {
    constexpr Footprint kShape = kQuarteredFootprint;
    // The kinds of a body's parts must follow each other in `PanelType`. Panels of other kinds
    // fall outside the range and are left alone.
    const int own = static_cast<int>(at.panel.paneltype) - static_cast<int>(first);
    if (own < 0 || own >= kShape.CellCount()) return;
    at.RequireOnlyOfItsKind();
    // Steps back to the body's first cell. With a width of 2, part 3 goes 3 % 2 = 1 to the left
    // and 3 / 2 = 1 up.
    const std::optional<int> origin = Neighbour(at.cell, -(own % kShape.width), -(own / kShape.width));
    if (!origin || !kShape.FitsAt(*origin)) at.Fail(fmt::format("the {} is partly off the board", body));
    // Each part looks for all the others, so a gap is found from whichever part is left.
    for (int part = 0; part < kShape.CellCount(); ++part) {
        const auto type = static_cast<PanelType>(static_cast<int>(first) + part);
        const int cell = kShape.Cell(*origin, part);
        if (!at.Find(cell, type)) {
            at.Fail(fmt::format("the {} is missing its {} at {}", body, EnumName(type), CellName(cell)));
        }
    }
}

void CheckStele(const Placed& at) {
    at.RequireOnlyOfItsKind();
    const int origin = at.panel.value;
    // `partAt` uses the origin as an index, so its range comes first.
    if (origin < 0 || origin >= kCellCount) {
        RefuseRange(PanelField(at.stage, at.cell, at.panel) + ".value", origin, 0, kCellCount - 1);
    }
    const auto partAt = [&](int cell) {
        const PanelData* part = at.Find(cell, PanelType::Stele);
        if (!part || part->value != origin) at.Fail("the stele is missing its cell at " + CellName(cell));
        return part;
    };
    // The shape comes from the origin's panel, whichever cell is being checked. That panel may not
    // have passed `CheckDefence` yet, so an unknown shape must be caught here.
    const std::optional<Footprint> shape = SteleFootprint(partAt(origin)->defence);
    if (!shape || !shape->Covers(origin, at.cell)) at.Fail("lies outside the stele at " + CellName(origin));
    if (!shape->FitsAt(origin)) at.Fail("the stele is partly off the board");
    for (int part = 0; part < shape->CellCount(); ++part) partAt(shape->Cell(origin, part));
}

struct Belt {
    Placed at;
    ConveyerBeltInfo info;

    /// The cell whose piece moves onto this one. A start has none: it gets a copy of the end's piece.
    std::optional<int> Source() const {
        if (info.Type == ConveyerBeltType::Start) return std::nullopt;
        switch (info.Dir_In) {
            case ConveyerBeltDir::Left: return Neighbour(at.cell, -1, 0);
            case ConveyerBeltDir::Top: return Neighbour(at.cell, 0, -1);
            case ConveyerBeltDir::Right: return Neighbour(at.cell, 1, 0);
            case ConveyerBeltDir::Bottom: return Neighbour(at.cell, 0, 1);
        }
        return std::nullopt;
    }
};

void CheckBelts(const std::vector<Belt>& belts) {
    for (const Belt& start : belts) {
        const auto isItsEnd = [&start](const Belt& belt) {
            return belt.info.Type == ConveyerBeltType::End && belt.info.WaropIndex == start.info.WaropIndex;
        };
        if (start.info.Type == ConveyerBeltType::Start && std::ranges::none_of(belts, isItsEnd)) {
            start.at.Fail(fmt::format("the belt start has no end with WaropIndex {}", start.info.WaropIndex));
        }
    }
    // A move lifts every piece off the belt. One that nothing takes, or two cells take, would corrupt the
    // board.
    for (const Belt& belt : belts) {
        // Counts the belts that draw from this cell. If pieces move right through cells 3, 4 and
        // 5, the belt in 4 has source 3, so 3 has one taker. A start's empty source equals no
        // cell.
        const auto takers = std::ranges::count(belts, std::optional(belt.at.cell), &Belt::Source);
        // An end's piece goes to the start, which has no source, so no belt may draw from an end.
        const int needed = belt.info.Type == ConveyerBeltType::End ? 0 : 1;
        if (takers < needed) belt.at.Fail("the belt breaks off at " + CellName(belt.at.cell));
        if (takers > needed) belt.at.Fail("the belt forks at " + CellName(belt.at.cell));
    }
}

}  // namespace

void CheckPanels(const Stage& stage) {
    std::vector<Belt> belts;
    ForEachPanel(stage, [&](int cell, const PanelData& panel) {
        const Placed at{stage, cell, panel};
        CheckDefence(at);
        CheckQuarter(at, PanelType::Cake_A, "cake");
        CheckQuarter(at, PanelType::JewelTree_A, "jewel tree");
        if (panel.paneltype == PanelType::Stele) CheckStele(at);
        if (panel.paneltype == PanelType::ConveyerBelt) {
            at.RequireOnlyOfItsKind();
            belts.push_back({at, panel.BeltInfo()});
        }
    });
    CheckBelts(belts);
}

}  // namespace crumbtrail::checks
