/*
 * Turns a hole's fields into a mask and a collider over the same area. Build can run again after
 * each change, since it reuses both components if they exist.
 */
#include "screens/tutorial/UIMask.h"

#include "platform/draw/Mask.h"
#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

void UIMask::Build() {
    SceneObject& object = Object();
    Mask* const oldMask = object.Get<Mask>();
    Mask& mask = oldMask ? *oldMask : object.Add<Mask>();
    Collider* const oldCollider = object.Get<Collider>();
    Collider& collider = oldCollider ? *oldCollider : object.Add<Collider>(size);
    mask.m_Area = collider.m_Area = Rect{Vec2{0}, size};
    collider.SetEnabled(createBoxCollider);
    object.SetLocalZ(-depth);
}

}  // namespace crumbtrail
