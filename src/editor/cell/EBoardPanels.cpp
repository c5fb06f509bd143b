// Which panels may share a cell, and the bodies that cover several.

#include "editor/EditorManager.h"
#include "editor/cell/DropEBoard.h"
#include "editor/cell/EBoard.h"
#include "editor/palette/CompManager.h"
#include "editor/palette/CompPicture.h"
#include "engine/panels/PanelManager.h"
#include "foundation/stage/Footprint.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

using enum PanelSort;

constexpr int kUnbreakable = -1;

// Compares enumerators by value, so the types of a group must stay next to each other in
// PanelType. The ends may come in either order.
bool IsBetween(PanelType type, PanelType one, PanelType other) {
    return std::min(one, other) <= type && type <= std::max(one, other);
}

const PanelComp& Tile() {
    return *CompManager::GetPanelComp(PanelType::Default_Full, kUnbreakable);
}

}  // namespace

// Looks only on the layer where the type belongs and only at its main panel, not at the ones kept
// in beneath.
bool EBoard::Holds(PanelType type) const {
    const PanelComp* held = PanelOn(SortOf(type));
    return held && held->m_PanelType == type;
}

void EBoard::SetPanel_Click(const PanelComp& entry) {
    if (entry.m_PanelType == PanelType::Cake_A || entry.m_PanelType == PanelType::JewelTree_A) {
        return PlaceQuarters(entry);
    }
    if (entry.m_PanelType != PanelType::Stele) return SetPanel(entry, true);
    for (EBoard* cell : GetSteleBoads(entry.Defence)) {
        // Set before SetPanel, which shows the number and then saves the cell.
        cell->PanelB_Value = INDEX;
        cell->SetPanel(entry, true);
    }
}

void EBoard::PlaceQuarters(const PanelComp& first) {
    if (!kQuarteredFootprint.FitsAt(INDEX)) return;
    for (int part = 0; part < kQuarteredFootprint.CellCount(); ++part) {
        // Part 0 keeps the given type and part 1 takes the next enumerator, so A to D must be
        // declared in the order of the footprint's cells.
        const auto type = static_cast<PanelType>(static_cast<int>(first.m_PanelType) + part);
        EBoard& cell = *EditorManager::Instance->GetEBoard(kQuarteredFootprint.Cell(INDEX, part));
        cell.SetPanel(CompManager::PanelCompFor(type, first.Defence), true);
    }
}

// Gives all cells of the stele or none: a shape without a footprint, a body that leaves the board
// or one cell with a stele already makes the list empty, and the click then paints nothing.
std::vector<EBoard*> EBoard::GetSteleBoads(int shape) const {
    const std::optional<Footprint> footprint = SteleFootprint(shape);
    if (!footprint || !footprint->FitsAt(INDEX)) return {};
    std::vector<EBoard*> cells;
    for (int part = 0; part < footprint->CellCount(); ++part) {
        cells.push_back(EditorManager::Instance->GetEBoard(footprint->Cell(INDEX, part)));
        if (cells.back()->Holds(PanelType::Stele)) return {};
    }
    return cells;
}

void EBoard::SetPanel(const PanelComp& entry, bool save) {
    // What cannot live with the new panel goes first; Place then checks a Floor panel against what
    // is left.
    if (!CheckPossbleItem(&entry)) RemoveItem();
    if (!CheckPossbleTogetherMission(&entry)) Empty({Floor});
    Place(entry);
    if (entry.m_PanelType == PanelType::ConveyerBelt) ConveyerBeltUpdate(false);
    if (save) SaveCopyData();
}

void EBoard::Place(const PanelComp& entry) {
    const PanelType type = entry.m_PanelType;
    if (type == PanelType::Default_Full) {
        Fill(entry);
        return PlacePlainPiece(false);
    }
    // A panel above the background needs Default_Full below it. This comes before
    // CheckBoardMission, which refuses a cell with no layer filled.
    if (entry.m_PanelSort != Default && !Holds(PanelType::Default_Full)) {
        // The tile that a panel brings along takes the panel's tint.
        Fill(Tile());
        LayerOf(Default).picture->Image().m_Color = entry.m_Color;
    }
    if (entry.m_PanelSort == Floor && !CheckBoardMission()) return;

    // The emptying has to precede Fill, or it could wipe the new panel too. Default_Full has
    // already returned above, so for a tile Place keeps the panels on it.
    if (entry.m_PanelSort == Default || IsBetween(type, PanelType::JewelTree_A, PanelType::JewelTree_D) ||
        IsBetween(type, PanelType::Creator_Food, PanelType::Creator_Key_TimeBomb)) {
        EmptyAboveBackground();
    } else if (IsBetween(type, PanelType::Cake_A, PanelType::Cake_D)) {
        Empty({Under, Upper, Top});
        RemoveItem();
    } else if (type == PanelType::FoodArrive || type == PanelType::JellyBearStart) {
        PanelT_Value = 0;
    }
    Fill(entry);
}

void EBoard::DeletePanel(const PanelComp& entry) {
    if (entry.m_PanelType == PanelType::Default_Full) {
        Drop_EBoard->DeleteDropImage();
        // Saving is held back to the one call at the end.
        SetPanel(*CompManager::GetPanelComp(PanelType::Default_Empty, kUnbreakable), false);
    } else if (entry.m_PanelSort == Default) {
        SetPanel(Tile(), false);
    } else {
        Empty({entry.m_PanelSort});
        if (entry.m_PanelSort == Bottom) PanelB_Value = 0;
        if (entry.m_PanelSort == Top) PanelT_Value = 0;
    }
    // Painting a panel that bars pieces removed the cell's piece, so erasing one asks for a plain
    // piece again.
    if (!CheckPossbleItem(&entry)) PlacePlainPiece(false);
    SaveCopyData();
}

void EBoard::Empty(std::initializer_list<PanelSort> sorts) {
    for (const PanelSort sort : sorts) {
        Layer& layer = LayerOf(sort);
        layer.comp = nullptr;
        layer.beneath.clear();
        layer.picture->Show(nullptr);
    }
    ShowValues();
}

void EBoard::EmptyAboveBackground() {
    Empty({Bottom, Floor, Under, Upper, Top});
    RemoveItem();
}

bool EBoard::CheckBoardMission() const {
    return EveryLayer(CheckPossbleTogetherMission);
}

bool EBoard::CheckPossbleItem_2() const {
    return EveryLayer(CheckPossbleItem);
}

bool EBoard::EveryLayer(bool (*allows)(const PanelComp*)) const {
    // Empty layers pass, as the checks accept null; a cell with nothing at all fails. With a tile
    // and a belt, both must allow it.
    return std::ranges::any_of(m_Layers, &Layer::comp) && std::ranges::all_of(m_Layers, allows, &Layer::comp);
}

bool EBoard::CheckPossbleItem(const PanelComp* entry) {
    return !entry || PanelManager::GetPanelInfo(entry->m_PanelType)->ItemExist;
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp* entry) {
    return !entry || PanelManager::GetPanelInfo(entry->m_PanelType)->TogetherMission;
}

}  // namespace crumbtrail
