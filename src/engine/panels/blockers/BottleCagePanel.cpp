/*
 * Opens a cage as keys reach it. BottleBrust books a key in RemoveChek when it sets off, and
 * TakeKey lowers Defence when it lands, so the two differ while keys are in the air. Once the last
 * cage is open, the keys left over turn into plain pieces.
 */
#include "engine/panels/blockers/BottleCagePanel.h"

#include "engine/Flight.h"
#include "engine/match/MatchManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/KeyItem.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

namespace {

constexpr Flight kKeyFlight{.seconds = 0.7f, .peakScale = 1.5f, .endScale = 0.9f};

void TurnKeysPlain() {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        if (!cell->Holds(ItemType::Key) || cell->m_ItemBrusting) continue;
        // One that is falling will not get to flag its cell by landing.
        cell->m_MatchingCheck |= cell->m_DropAnim;
        cell->GenItem(ItemType::Normal, cell->m_Item->m_Color);
    }
}

}  // namespace

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    LayeredPanel::Init(board, type, def, val, addInfo);
    RemoveChek = Defence;
}

void BottleCagePanel::BottleBrust(const KeyItem& key) {
    // Marks the cell as having a burst under way for the whole flight; TakeKey takes it back, once
    // for each key.
    ++m_Board->m_PanelBrusting_Ctn;
    const Vec3 start = key.m_Board->GetBoardPos();
    Item* copy = key.m_Board->CreateItem(ItemType::Key, key.m_Color);
    SceneObject* shine = &EffectManager::Instance->BottleShine(start, key.m_Color)->Object();
    shine->SetParent(copy->Object());
    shine->SetLocalZ(0.01f);  // Behind the key, which it would outshine.
    kKeyFlight.Start(copy->Object(), start, m_Board->GetBoardPos()).OnComplete([this, copy, shine] {
        // If the shine still hangs on the copy, it moves to the game field first, so as not to go
        // with the copy.
        if (shine->Parent() == &copy->Object()) shine->SetParent(*MatchManager::Instance->GameField);
        copy->Destroy();
        TakeKey();
    });
    // Leaves the list at the last departure, not the last landing: with Defence 2, the second key
    // to set off removes the cage while both may still be flying.
    if (--RemoveChek <= 0) std::erase(*Board::m_ListBottlePanel, this);
}

void BottleCagePanel::TakeKey() {
    SetSprite(--Defence);
    OnLayerLost(m_Board->GetBoardPos());
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    MissionApply();
    --m_Board->m_PanelBrusting_Ctn;
    if (Defence > 0) return;

    m_Board->m_MatchingCheck = true;
    // Cages still listed have a use for the keys, so they stay keys until the list is empty.
    if (Board::m_ListBottlePanel->empty() && KeyItem::m_Count > 0) TurnKeysPlain();
    // Comes last, because it gives this panel up.
    m_Board->RemovePanel(this);
}

void BottleCagePanel::OnLayerLost(Vec3 place) {
    EffectManager& effects = *EffectManager::Instance;
    switch (Defence) {
        case 0: effects.BottleEffect(place, 1); break;
        case 1: effects.BottleEffect(place, 0); break;
        case 2: effects.BottleEffect2(place, 2); break;
        case 3: effects.BottleEffect3(place, 1); break;
        case 4:
        case 5: effects.BottleEffect3(place, 0); break;
        default: break;
    }
    PlayEffect("cage_destroy");
}

}  // namespace crumbtrail
