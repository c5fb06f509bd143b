/*
 * Maps the world to a camera's screen and makes canvases measured in screen units.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

Affine Camera::WorldToScreen() const {
    // At zoom 640 with the camera at x = 1, world x = 1.5 gives 960 - 640 = 320.
    return {Vec2{m_Zoom, 0}, Vec2{0, m_Zoom}, Vec2{Object().Position()} * -m_Zoom};
}

SceneObject& Camera::AddCanvas(SceneObject& parent, std::string name) {
    SceneObject& canvas = parent.AddChild(std::move(name));
    canvas.SetLocalScale(1 / m_Zoom);
    canvas.SetCamera(this);
    return canvas;
}

}  // namespace crumbtrail
