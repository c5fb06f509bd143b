/*
 * Scores, bursts and reports the plain piece, with flags on the piece deciding whether score,
 * effect and sound happen.
 */
#include "pieces/NormalItem.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {

int NormalItem::GetDestoryScore(bool combo) const {
    // A DestoryScore of 20 at a ComboCnt of 3 gives 60, and a huge product saturates.
    return m_BrustScore ? SaturatingMultiply(DestoryScore, combo ? m_MatchMgr->ComboCnt : 1) : 0;
}

void NormalItem::Brust(Action Complete, ItemType type) {
    if (m_BrustEffect) {
        m_EffectMgr->PieceEffect(m_Board->GetBoardPos(), m_Color);
        if (type != ItemType::None) m_EffectMgr->LineBombEffect(m_Board->GetBoardPos(), m_Color);
    }
    if (m_BrustSound) PlayEffect("combo1");
    Complete();
}

void NormalItem::CombineBrust(ItemType combinetype, Action Complete) {
    // The base gets an empty callback, so Complete is left to the next line.
    Item::CombineBrust(combinetype, {});
    Complete();
}

void NormalItem::MissionApply() {
    if (m_Color != ColorType::None) Report(MissionType::OrderN, static_cast<MissionKind>(m_Color));
}

}  // namespace crumbtrail
