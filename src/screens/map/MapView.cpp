/*
 * Links the scrolling canvas to the world camera and hides map content that is far from it.
 * Scrolling calls MoveCamera, while Y and LookAt use the same offset with its sign turned.
 * ShownNearby compares heights with the camera's, whatever moved it.
 */
#include "screens/map/MapView.h"

#include <cmath>

#include "foundation/game/GameManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace crumbtrail {
namespace {

SceneObject& CameraObject() {
    return GameManager::Instance->WorldCamera->Object();
}

void MoveCamera(float scrollOffset) {
    CameraObject().SetLocalXY({0, -scrollOffset / kInterfaceUnitsPerWorldUnit});
}

}  // namespace

MapView& MapView::AddTo(SceneObject& canvas, float bottom, float top) {
    ScrollView& scroll = canvas.Add<ScrollView>(Vec2{0});
    scroll.m_Area = {{-kHalfWidth, bottom}, {kHalfWidth, top}};
    // A canvas from -640 to 3000 gives offsets from -2360 to 0: the view's middle stays between 0
    // and 2360, and its edges stop at the map's ends.
    scroll.SetRange(kHalfHeight - top, -kHalfHeight - bottom);
    scroll.m_Scrolled.Join(MoveCamera);
    return canvas.Add<MapView>(scroll);
}

float MapView::Y() const {
    return -m_Scroll.Offset();
}

void MapView::LookAt(float y) {
    m_Scroll.SetOffset(-y);
}

void MapView::OnFrame() {
    m_Scroll.SetEnabled(GameManager::Instance->m_isTouch);
}

void ShownNearby::OnAnimate() {
    const float distance = std::abs(Object().Position().y - CameraObject().Position().y);
    const bool near = distance * kInterfaceUnitsPerWorldUnit < MapView::kHalfHeight + m_Reach;
    if (near != m_Content.IsActive()) m_Content.SetActive(near);
}

}  // namespace crumbtrail
