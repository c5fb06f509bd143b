/*
 * Tests a local point against the area less its holes, and has `Input` drop its pointers to the
 * collider in `OnDestroy`.
 */
#include "platform/input/Collider.h"

#include "platform/input/Input.h"

namespace crumbtrail {

bool Collider::Covers(Vec2 local) const {
    return m_Area.Contains(local) && std::none_of(m_Holes.begin(), m_Holes.end(),
                                                  [local](const Rect& hole) { return hole.Contains(local); });
}

void Collider::OnDestroy() {
    Input::Current().Forget(*this);
}

}  // namespace crumbtrail
