/*
 * Gives a bear one leap animation per colour and plays the one that fits. `OnCreate` builds them
 * all, `SetSprite` notes the colour and switches the animator off, and `playAnim` starts the leap,
 * so a sprite must be set before the first leap.
 */
#include "pieces/collectables/JellyBearItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {

namespace {

constexpr float kFramesPerSecond = 10;
/// What follows the name of the bear's picture in the name of each frame of its leap.
constexpr std::string_view kJumpFrames[] = {"_crouch", "_jump", "_jump", "_jump", "_crouch", ""};
constexpr int kColors = 6;
constexpr int kLastFrame = static_cast<int>(std::size(kJumpFrames)) - 1;
// Six frames at 10 a second make 0.6 seconds.
constexpr float kLeapLength = std::size(kJumpFrames) / kFramesPerSecond;

}  // namespace

std::string JellyBearItem::JumpState(int number) {
    return fmt::format("anim_jellybear_0{}_clip", number);
}

void JellyBearItem::OnCreate() {
    Item::OnCreate();
    anim_jellybear = &Object().Add<Animator>();
    // Standing still, which is where a bear that leaves the board goes back to.
    anim_jellybear->AddState("idle");
    for (int number = 1; number <= kColors; ++number) {
        AnimationClip leap(kLeapLength);
        leap.Track(
            [this, number](float frame) {
                // The pictures are looked up while the leap plays, so a colour without one leaves
                // the sprite as it is.
                if (number > std::ssize(List_KindSprite)) return;
                // The track runs from 0 to 6 so that each frame lasts 0.1 seconds; the clamp turns
                // the final 6 into frame 5.
                const auto shown = std::clamp(static_cast<int>(frame), 0, kLastFrame);
                m_SpriteRender->m_Sprite =
                    List_KindSprite[number - 1].Name() + std::string(kJumpFrames[shown]);
            },
            {{0, 0, Ease::Linear}, {kLeapLength, static_cast<float>(kLastFrame + 1), Ease::Linear}});
        anim_jellybear->AddState(JumpState(number), std::move(leap));
    }
    anim_jellybear->SetEnabled(false);
}

void JellyBearItem::Brust(Action Complete, ItemType /*type*/) {
    m_EffectMgr->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    PlayEffect("bear_destroy");
    Complete();
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    anim_jellybear->SetEnabled(false);
    // Picture 2 gives number 3, and `playAnim` then plays `anim_jellybear_03_clip`.
    idx_jellybear = index + 1;
}

void JellyBearItem::playAnim() {
    anim_jellybear->Play(JumpState(idx_jellybear));
    anim_jellybear->SetEnabled(true);
}

}  // namespace crumbtrail
