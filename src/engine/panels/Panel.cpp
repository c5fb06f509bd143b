/*
 * Holds the groundwork that panel kinds share: OnCreate looks up the picture's renderer once, Init
 * fills in the fields for a cell, and the other methods work from both.
 */
#include "engine/panels/Panel.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

void Panel::OnCreate() {
    m_SpriteRender = Object().GetInChildren<SpriteRenderer>();
}

void Panel::Init(Board* board, PanelType type, int def, int val, std::string_view /*addInfo*/) {
    // Undoes an earlier SetVisible(false), which a reused copy would otherwise keep.
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    PanelDestoryTime = kDefaultDestroyTime;
}

void Panel::SetSprite(int def) {
    // Defence counts from 1 and the list from 0: defence 3 shows List_Sprite[2]. At 0 the last
    // picture simply stays.
    if (def >= 1 && def <= std::ssize(List_Sprite)) m_SpriteRender->m_Sprite = List_Sprite[def - 1];
}

void Panel::Report(MissionType type, MissionKind kind) {
    MissionManager::Instance->MissionApply(&Object(), type, kind);
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->Object().SetActive(visible);
}

void Panel::OnPress() {
    MatchManager& match = *MatchManager::Instance;
    if (match.IsAtRest() && match.m_TouchState == TouchState::CashItemUse)
        match.m_UIMgr->CashItemUse(*m_Board);
}

}  // namespace crumbtrail
