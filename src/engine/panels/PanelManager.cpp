/*
 * Turns the table of panel kinds into templates when the manager is created, then hands out pooled
 * copies of them by kind. Build gives an object its class and pictures, and a collider if the kind
 * takes touches.
 */
#include "engine/panels/PanelManager.h"

#include <fmt/core.h>

#include "engine/KindTemplate.h"
#include "engine/Pictures.h"
#include "engine/match/MatchTypes.h"
#include "foundation/pool/ObjectPool.h"
#include "platform/input/Collider.h"

namespace crumbtrail {
namespace {

/// Holes are not there to be touched, and the markers must let the pointer through to the piece behind them.
bool TakesTouches(PanelType type) {
    // Rests on the order of the enum: a kind placed between Warp_In and Default_Empty takes
    // touches, the two ends do not.
    return type < PanelType::Default_Empty && type > PanelType::Warp_In;
}

void Build(const PanelObj& row, SceneObject& object) {
    Panel& panel = AddKind(row, object, &Panel::List_Sprite);
    if (!TakesTouches(row.m_PanelType)) return;
    object.Add<Collider>(Vec2{kCellSize}).m_Pressed.Join([&panel](const PointerEvent&) { panel.OnPress(); });
}

}  // namespace

std::vector<Sprite> PanelObj::Pictures() const {
    if (byColor) return PicturesByColor(picture);
    if (pictureCount == 1) return {Sprite(picture)};
    std::vector<Sprite> pictures;
    // "wafer" with a count of 3 gives wafer_1 to wafer_3.
    for (int number = 1; number <= pictureCount; ++number)
        pictures.emplace_back(fmt::format("{}_{}", picture, number));
    return pictures;
}

const PanelObj* PanelManager::Find(PanelType type) {
    return FindKind(List_Panel(), type, &PanelObj::m_PanelType);
}

const PanelInfo* PanelManager::GetPanelInfo(PanelType type) {
    const PanelObj* row = Find(type);
    return row ? &row->info : nullptr;
}

void PanelManager::OnCreate() {
    Instance = this;
    AddKindTemplates(m_Templates, List_Panel(), &PanelObj::m_PanelType, Build);
}

Panel* PanelManager::CreatePanel(PanelType type, SceneObject& parent) {
    const PanelObj* row = Find(type);
    // The row's offset in the table is its template's index, so the third row uses m_Templates[2].
    return row ? ObjectPool::Instance->GetObject<Panel>(m_Templates[row - List_Panel().data()], parent)
               : nullptr;
}

}  // namespace crumbtrail
