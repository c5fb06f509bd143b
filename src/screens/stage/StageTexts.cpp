/*
 * Switches a pooled word or picture to the one asked for and sets when it goes back to the pool.
 */
#include "screens/stage/StageTexts.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {

void Text_Ani::SetTextAni(int index) {
    for (SceneObject* text : text_spr) text->SetActive(false);
    if (index >= 0 && index < std::ssize(text_spr)) {
        sel_spr = text_spr[index];
        sel_spr->SetActive(true);
    }
    SetRestoreTime(kShowTime);
}

void Anim_Text::SetSprite(std::string_view spritename) {
    auto& sprite = *Object().Get<SpriteRenderer>();
    sprite.m_Sprite = spritename;
    // Drops a size left over from the last picture, which need not fit this one.
    sprite.m_Size.reset();
    auto& animator = *Object().Get<Animator>();
    // Starts the current state again for the new picture.
    animator.Play(animator.State());
    SetRestoreTime(animator.StateLength());
}

}  // namespace crumbtrail
