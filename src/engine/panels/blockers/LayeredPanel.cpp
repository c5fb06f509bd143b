/*
 * Runs the hit that layered blockers share: Brust lowers Defence, updates the picture, lets the
 * subclass play its effect, then answers.
 */
#include "engine/panels/blockers/LayeredPanel.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void LayeredPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void LayeredPanel::Brust(Board* /*arroundRoot*/, Completion complete) {
    // Going from 1 to 0 finds no picture, so the last one stays until the panel is removed.
    SetSprite(--Defence);
    OnLayerLost(m_Board->GetBoardPos());
    // Comes after the effect, since a Defence of 0 now lets the receiver destroy the panel.
    complete(true, this);
}

void BreadPanel::OnLayerLost(Vec3 place) {
    if (Defence > 0) {
        EffectManager::Instance->BreadEffect2(place, 0);
        PlayEffect("defense_destroy");
    } else {
        EffectManager::Instance->BreadEffect(place, 0);
        PlayEffect("defense_destroy2");
    }
}

void LollyCagePanel::OnLayerLost(Vec3 place) {
    EffectManager::Instance->LollyCageEffect(place, Defence == 0 ? 1 : 0);
    // Going from 3 to 2 adds this to the effect above.
    if (Defence == 2) EffectManager::Instance->LollyCageEffect2(place, 2);
    PlayEffect("cage_destroy");
}

void IceCagePanel::OnLayerLost(Vec3 place) {
    EffectManager::Instance->IceCageEffect(place, Defence);
    PlayEffect("ice_crush");
}

void WaferPanel::OnLayerLost(Vec3 place) {
    // From 3 to 2 takes this branch; the last two hits pass 1, then 0, below.
    if (Defence > 1) {
        EffectManager::Instance->WaferEffect2(place, 0);
    } else {
        EffectManager::Instance->WaferEffect(place, Defence);
    }
    PlayEffect("w_crush");
}

}  // namespace crumbtrail
