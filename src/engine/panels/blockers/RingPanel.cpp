#include "engine/panels/blockers/RingPanel.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/scene/Random.h"

namespace crumbtrail {

void RingPanel::Brust(Board* arroundRoot, Completion complete) {
    StartRoutine(Co_ItemCombine(arroundRoot));
    complete(true, this);
}

Routine RingPanel::Co_ItemCombine(Board* source) {
    // The cell's flags are not the ring's alone: a butterfly that lands here clears them as its own. So the
    // ring holds the turn itself until its line piece is made.
    ++*Board::s_UnderWay;
    m_Board->m_ItemBrusting = true;
    m_Board->ItemDrop(*source, false);
    while (m_Board->m_DropAnim) co_await NextFrame{};

    EffectManager::Instance->ItemChangeEffect(m_Board->GetBoardPos());
    PlayEffect("tm");
    m_Board->GenItem(Random::Int(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X, m_Color);
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, m_Color);
    m_Board->m_MatchingCheck = true;
    m_Board->m_ItemBrusting = false;
    --*Board::s_UnderWay;
    // Back in the pool, the ring is inactive, and this routine ends here.
    m_Board->RemovePanel(this);
}

}  // namespace crumbtrail
