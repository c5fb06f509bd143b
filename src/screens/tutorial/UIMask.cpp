#include "screens/tutorial/UIMask.h"

#include "platform/draw/Mask.h"
#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

void UIMask::Build() {
    SceneObject& object = Object();
    Mask& mask = object.Get<Mask>() ? *object.Get<Mask>() : object.Add<Mask>();
    Collider& collider = object.Get<Collider>() ? *object.Get<Collider>() : object.Add<Collider>(size);
    mask.m_Area = collider.m_Area = Rect{Vec2{0}, size};
    collider.SetEnabled(createBoxCollider);
    object.SetLocalZ(-depth);
}

}  // namespace crumbtrail
