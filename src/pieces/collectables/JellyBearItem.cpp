#include "pieces/collectables/JellyBearItem.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void JellyBearItem::Brust(Action Complete, ItemType /*type*/) {
    m_EffectMgr->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    PlayEffect("bear_destroy");
    Complete();
}

void JellyBearItem::playAnim() {
    static constexpr std::string_view kJumpFrames[] = {"_crouch", "_jump", "_jump", "_jump", "_crouch", ""};
    PlayFrames(kJumpFrames);
}

}  // namespace crumbtrail
