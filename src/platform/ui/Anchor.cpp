#include "platform/ui/Anchor.h"

#include "platform/scene/Scene.h"

namespace crumbtrail {
namespace {

/// In the order of `Anchor::Side`.
constexpr Vec2 kDirections[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

}  // namespace

void Anchor::SetRelativeOffset(Vec2 offset) {
    m_RelativeOffset = offset;
    Place();
}

void Anchor::Place() {
    const Vec2 share = kDirections[static_cast<int>(m_Side)] / 2.f + m_RelativeOffset;
    Object().SetLocalXY(share * Scene::Current().ScreenSize());
}

}  // namespace crumbtrail
