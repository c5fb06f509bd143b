/*
 * Moves a pooled effect into place, restarts its sprite animation, and calls Restore once a frame
 * finds the animation no longer enabled.
 */
#include "foundation/effects/SprAnimManager.h"

#include "platform/draw/SpriteAnimation.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

void SprAnimManager::Play(Vec3 pos) {
    Object().SetPosition(pos);
    spranim->ResetToBeginning();
}

void SprAnimManager::OnCreate() {
    spranim = Object().Get<SpriteAnimation>();
}

void SprAnimManager::OnFrame() {
    if (!spranim->IsEnabled()) Restore();
}

}  // namespace crumbtrail
