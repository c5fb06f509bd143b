#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class ScrollView;

/// Moves the world camera along the map, by drag and wheel or on request. It stands still under the touch
/// lock. Heights are in map units, which are as large as interface units.
class MapView : public Component {
public:
    static constexpr float kHalfWidth = 360, kHalfHeight = 640;

    /// Lets the player scroll `canvas`, which reaches from `bottom` to `top`.
    static MapView& AddTo(SceneObject& canvas, float bottom, float top);

    explicit MapView(ScrollView& scroll) : m_Scroll(scroll) {}

    /// The height at the middle of the screen.
    float Y() const;
    /// Jumps there, or as near as the map's ends allow.
    void LookAt(float y);

    void OnFrame() override;

private:
    ScrollView& m_Scroll;
};

/// Keeps `content` active only while some of it can be on the screen, so that the rest of the map costs
/// nothing.
class ShownNearby : public Component {
public:
    /// `reach` is how far the content goes above and below this component's object.
    ShownNearby(SceneObject& content, float reach) : m_Content(content), m_Reach(reach) {}

    void OnEnable() override { OnAnimate(); }
    void OnAnimate() override;

private:
    SceneObject& m_Content;
    float m_Reach;
};

}  // namespace crumbtrail
