/*
 * Runs the groups of the palette and finds entries by value. On creation a group registers its
 * entries in lists that all groups of the scene share, and on the first frame it shows its first
 * entry. Clicks then change the shown entry, hand it to `EditorManager` and move the selection
 * mark, which one group holds at a time. Values without an entry get a hidden one on demand.
 */
#include "editor/palette/CompManager.h"

#include "editor/EditorManager.h"
#include "editor/palette/CompPicture.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

constexpr double kDoubleClickTime = 0.3;

template <typename T, typename Matches>
T* First(const std::vector<T*>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, [&matches](const T* comp) { return matches(*comp); });
    return found == list.end() ? nullptr : *found;
}

// Hangs from the root and not from a fly-out, so no group counts or shows it.
SceneObject& AddHiddenEntry() {
    return Scene::Current().Root().AddChild("Entry outside the palette");
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return First(*m_ListItemComp,
                 [=](const ItemComp& c) { return c.m_ItemType == type && c.m_ColorType == color; });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
    return First(*m_ListPanelComp,
                 [=](const PanelComp& c) { return c.m_PanelType == type && c.Defence == defence; });
}

DropComp* CompManager::GetDropComp(DROP_DIR dir) {
    return First(*m_ListDropComp, [=](const DropComp& c) { return c.m_DropDir == dir; });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return First(*m_ListEtcComp, [=](const EtcComp& c) { return c.m_EtcType == type; });
}

ItemComp& CompManager::ItemCompFor(ItemType type, ColorType color) {
    // Registered at once, so the lookup below succeeds and later calls with this value return the
    // same entry.
    if (!GetItemComp(type, color)) Register(AddHiddenEntry().Add<ItemComp>(type, color));
    return *GetItemComp(type, color);
}

PanelComp& CompManager::PanelCompFor(PanelType type, int defence) {
    // For example, the palette has wafers of 1 to 3; a wafer of 4 gets its own entry here, with
    // its defence intact.
    if (!GetPanelComp(type, defence)) Register(AddHiddenEntry().Add<PanelComp>(type, defence));
    return *GetPanelComp(type, defence);
}

// Drops the pointers from the lists; the components themselves are not destroyed here.
void CompManager::Destory_Comp() {
    m_ListItemComp->clear();
    m_ListPanelComp->clear();
    m_ListEtcComp->clear();
    m_ListDropComp->clear();
}

// The casts are unchecked and rely on `m_CompType`, which each subclass fixes in its constructor.
void CompManager::Register(Comp& comp) {
    switch (comp.m_CompType) {
        case CompType::Item: return m_ListItemComp->push_back(static_cast<ItemComp*>(&comp));
        case CompType::Panel: return m_ListPanelComp->push_back(static_cast<PanelComp*>(&comp));
        case CompType::Drop: return m_ListDropComp->push_back(static_cast<DropComp*>(&comp));
        case CompType::Etc: return m_ListEtcComp->push_back(static_cast<EtcComp*>(&comp));
    }
}

std::vector<Comp*> CompManager::Entries() const {
    std::vector<Comp*> entries = m_Extension->GetAllInChildren<Comp>();
    std::erase_if(entries, [](const Comp* comp) { return !comp->Object().IsActive(); });
    return entries;
}

void CompManager::OnCreate() {
    m_Extension = Object().FindChild("Extension");
    // One column: seven children give 60 x 420, the height that the layout reckoned with.
    m_Extension->Get<SpriteRenderer>()->m_Size = Vec2{1, m_Extension->Children().size()} * kEntrySize;
    for (Comp* comp : Entries()) Register(*comp);
}

void CompManager::OnFirstFrame() {
    const std::vector<Comp*> entries = Entries();
    Ext_Cnt = static_cast<int>(entries.size());
    // Also passes the entry to `EditorManager::Instance`, which must exist by now. The toggle
    // stays off.
    SetShowComp(*entries.front());
}

void CompManager::EventPointerClick(const SceneObject& pressed, PointerButton button) {
    // Without this, a quick second right click would close the fly-out that the first one opened.
    if (IsDoubleClick(pressed, button)) return;
    if (button == PointerButton::Right && Ext_Cnt >= 2) SetShowExtension(!m_ShowExtention);
    if (button != PointerButton::Left) return;
    // A click on an entry makes it the shown one; a click on the button keeps what is shown.
    if (&pressed != &Object()) SetShowComp(*pressed.Get<Comp>());
    SetSelectComp(*ShowComp);
}

// Compares with the previous click and then replaces it, even when it was a repeat. Of clicks at
// 1.0, 1.2 and 1.4 seconds on one object, the second and the third both count as repeats.
bool CompManager::IsDoubleClick(const SceneObject& pressed, PointerButton button) {
    const bool again = m_LastPressed == &pressed && m_LastButton == button &&
                       Time::RealNow() - m_LastClickTime < kDoubleClickTime;
    m_LastPressed = &pressed;
    m_LastButton = button;
    m_LastClickTime = Time::RealNow();
    return again;
}

void CompManager::SetShowComp(Comp& comp) {
    m_ToggleImage.Show(&comp);
    ShowComp = &comp;
    EditorManager::Instance->SetSelectComp(&comp);
}

void CompManager::SetSelectComp(Comp& comp) {
    EditorManager::Instance->SetSelectComp(&comp);
    SwitchToggleOn();
    SetShowExtension(false);
}

void CompManager::SetShowExtension(bool show) {
    m_ShowExtention = show;
    m_Extension->SetActive(show);
}

void CompManager::SwitchToggleOn() {
    // Off before on: if this group is already the selected one, the reverse order would leave its
    // toggle off.
    if (s_Selected) s_Selected->m_Toggle.SetActive(false);
    s_Selected = this;
    m_Toggle.SetActive(true);
}

}  // namespace crumbtrail
