/*
 * Lets one grid cell be painted with the selected palette entry and keeps the record in step.
 * Pointer events lead to `Paint` or `Erase`, which pick a handler by the entry's kind. Item and
 * drop changes end in `SaveCopyData`, which writes the cell back whole, while focus marks go
 * straight into the record's list. `Load` runs the other way, from record to cell, and `Reset`
 * must come before it because it sets `CCS`.
 */
#include "editor/cell/EBoard.h"

#include "editor/EditorManager.h"
#include "editor/cell/DropEBoard.h"
#include "editor/palette/CompManager.h"
#include "editor/palette/CompPicture.h"
#include "platform/input/Input.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    INDEX = CellIndex(x, y);
}

void EBoard::Reset() {
    CCS = &EditorManager::Instance->CSD;
    Empty({PanelSort::Default});
    EmptyAboveBackground();
    PanelB_Value = PanelT_Value = 0;
}

void EBoard::Load() {
    IninDropDir(CCS->DropDirs[INDEX]);

    // The painting rules are not applied here: they would drop what a hand-written file holds against them.
    for (const PanelData& panel : CCS->panels[INDEX].listinfo) {
        const PanelComp& entry = CompManager::PanelCompFor(panel.paneltype, panel.defence);
        Layer& layer = LayerOf(entry.m_PanelSort);
        // Panels that share a layer stack up: with two of the same sort the first ends in
        // `beneath` and the second in `comp`, so `SaveCopyData` writes them in the order read.
        std::vector<PanelData> beneath = std::move(layer.beneath);
        // Taken before the values below change, as `DataOf` reads the value and belt info that
        // still belong to the earlier panel.
        if (layer.comp) beneath.push_back(DataOf(*layer.comp));

        if (entry.m_PanelSort == PanelSort::Top) PanelT_Value = panel.value;
        if (entry.m_PanelSort == PanelSort::Bottom) PanelB_Value = panel.value;
        if (panel.paneltype == PanelType::ConveyerBelt) m_ConveyerBeltInfo = panel.BeltInfo();
        Fill(entry);
        layer.beneath = std::move(beneath);
    }

    const ItemType item = CCS->items[INDEX];
    Item_Comp = item == ItemType::None ? nullptr : &CompManager::ItemCompFor(item, CCS->colors[INDEX]);
    // An item that the cell can't hold is hidden but kept, so that the next save doesn't drop it.
    Item_Img->Show(CheckPossbleItem_2() ? Item_Comp : nullptr);

    Etc_Img->Show(nullptr);
    if (std::ranges::count(CCS->focus, INDEX) > 0) SetEtc(*CompManager::GetEtcComp(EtcType::Focus));
}

void EBoard::EventPointerDown(PointerButton button) {
    isDown = true;
    // The middle button holds the drag without a mark of its own: the cells it crosses get the last button's.
    if (button == PointerButton::Middle) return;
    isLeftDown = button == PointerButton::Left;
    // A press counts as entering the cell, so clicks and drags share one path.
    EventPointerEnter();
}

void EBoard::EventPointerEnter() {
    MouseOver = true;
    if (!isDown || !EditorManager::Instance->SelectComp()) return;
    if (!isLeftDown) return Erase();
    // Listed once even if the pointer crosses it again; the list lasts until the release, where
    // `ConveyerBeltSetting` runs before it is cleared.
    if (std::ranges::count(*List_EBoard, this) == 0) List_EBoard->push_back(this);
    Paint();
}

void EBoard::EventPointerExit() {
    MouseOver = false;
}

void EBoard::EventPointerUp() {
    isDown = false;
    ConveyerBeltSetting();
    List_EBoard->clear();
}

void EBoard::OnFrame() {
    const float wheel = Input::Current().Wheel();
    if (MouseOver && wheel != 0) TurnWheel(wheel > 0);
}

void EBoard::Paint() {
    // `EventPointerEnter` has checked that something is selected.
    const Comp& entry = *EditorManager::Instance->SelectComp();
    switch (entry.m_CompType) {
        case CompType::Item: return SetItem(static_cast<const ItemComp*>(&entry), true);
        case CompType::Panel: return SetPanel_Click(static_cast<const PanelComp&>(entry));
        case CompType::Drop: return SetDropDir(static_cast<const DropComp&>(entry), true);
        case CompType::Etc: return SetEtc(static_cast<const EtcComp&>(entry));
    }
}

void EBoard::Erase() {
    const Comp& entry = *EditorManager::Instance->SelectComp();
    switch (entry.m_CompType) {
        case CompType::Item: return DeleteItem();
        case CompType::Panel: return DeletePanel(static_cast<const PanelComp&>(entry));
        case CompType::Drop: return DeleteDropDir();
        case CompType::Etc: return DeleteEtc(static_cast<const EtcComp&>(entry));
    }
}

void EBoard::TurnWheel(bool up) {
    if (!EditorManager::Instance->isControl) return TurnBelt(up);
    if (!Holds(PanelType::Warp_In) && !Holds(PanelType::Warp_Out)) return;
    // Turning down stops at 0: 1 becomes 0, and a further turn leaves it there.
    if (up || PanelT_Value != 0) PanelT_Value = SaturatingAdd(PanelT_Value, up ? 1 : -1);
    ShowValues();
    SaveCopyData();
}

void EBoard::SetItem(const ItemComp* entry, bool save) {
    if (!entry || !CheckPossbleItem_2()) return;
    Item_Comp = entry;
    Item_Img->Show(entry);
    if (save) SaveCopyData();
}

void EBoard::DeleteItem() {
    if (!Item_Comp) return;
    RemoveItem();
    // Without Ctrl a plain `Rnd` piece takes the item's place; with it the cell stays empty. The
    // piece is placed unsaved because the save below covers both steps.
    if (!EditorManager::Instance->isControl) PlacePlainPiece(false);
    SaveCopyData();
}

void EBoard::RemoveItem() {
    Item_Comp = nullptr;
    Item_Img->Show(nullptr);
}

void EBoard::PlacePlainPiece(bool save) {
    SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), save);
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dirs) {
    Drop_EBoard->DeleteDropImage();
    for (const DROP_DIR dir : dirs) SetDropDir(*CompManager::GetDropComp(dir), false);
}

void EBoard::SetDropDir(const DropComp& entry, bool save) {
    Drop_EBoard->SetDropImage(entry);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
    Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}

void EBoard::SetEtc(const EtcComp& entry) {
    if (entry.m_EtcType != EtcType::Focus) return;
    Etc_Img->Show(&entry);
    // `Load` comes here with the cell already listed, so the check prevents a second entry.
    if (std::ranges::count(CCS->focus, INDEX) == 0) CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc(const EtcComp& entry) {
    if (entry.m_EtcType != EtcType::Focus) return;
    Etc_Img->Show(nullptr);
    std::erase(CCS->focus, INDEX);
}

PanelData EBoard::DataOf(const PanelComp& entry) const {
    // Kind and defence come from the palette entry; the value and the belt info are the cell's
    // own, with one value per sort.
    PanelData data{.paneltype = entry.m_PanelType, .defence = entry.Defence};
    if (entry.m_PanelSort == PanelSort::Bottom) data.value = PanelB_Value;
    if (entry.m_PanelSort == PanelSort::Top) data.value = PanelT_Value;
    if (entry.m_PanelType == PanelType::ConveyerBelt) data.SetBeltInfo(m_ConveyerBeltInfo);
    return data;
}

void EBoard::SaveCopyData() {
    CCS->DropDirs[INDEX] = Drop_EBoard->DropComps();

    std::vector<PanelData>& panels = CCS->panels[INDEX].listinfo;
    panels.clear();
    // What lies beneath goes first, the order from which `Load` rebuilds the stack.
    for (const Layer& layer : m_Layers) {
        panels.insert(panels.end(), layer.beneath.begin(), layer.beneath.end());
        if (layer.comp) panels.push_back(DataOf(*layer.comp));
    }

    CCS->items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
    CCS->colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
    EditorManager::Instance->TextInfoUpdate();
}

}  // namespace crumbtrail
