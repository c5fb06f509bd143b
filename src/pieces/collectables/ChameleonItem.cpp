/*
 * Shows a chameleon's burst and plays the frames that fade its colour.
 */
#include "pieces/collectables/ChameleonItem.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

namespace {

constexpr std::string_view kChangeFrames[] = {"", "_1", "_2", "_3"};

}  // namespace

// The completion is called even when `m_BrustEffect` is off and nothing is shown.
void ChameleonItem::Brust(Action Complete, ItemType type) {
    if (m_BrustEffect) {
        m_EffectMgr->ChameleonEffect(Object().Position());
        if (type != ItemType::None) m_EffectMgr->LineBombEffect(m_Board->GetBoardPos(), ColorType::None);
    }
    Complete();
}

void ChameleonItem::Animation_Change(int skipframe) {
    PlayFrames(Frames(kChangeFrames).subspan(skipframe));
    PlayEffect("magicbook_color_change");
}

// Four frames at 10 a second: skipping one leaves 0.3 seconds. `skipframe` must lie between 0 and
// 4, in `Animation_Change` too.
float ChameleonItem::GetAnimTime(int skipframe) {
    return static_cast<float>(std::ssize(kChangeFrames) - skipframe) / kFramesPerSecond;
}

}  // namespace crumbtrail
