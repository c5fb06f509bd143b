#pragma once

#include "platform/scene/Graphic.h"

namespace crumbtrail {

/// An unseen rectangle that cuts a hole in the graphics of its camera that are `m_Maskable` and not nearer
/// than itself, by z. It hides a piece that has not entered the board yet, or opens a window in a dimmer.
class Mask : public Graphic {
public:
    explicit Mask(Rect area = {}) : m_Area(area) {}

    void Draw(Painter& /*painter*/) const final {}
    const Mask* AsMask() const final { return this; }

    /// In the object's own units. The hole stays upright when the object turns.
    Rect m_Area;
};

}  // namespace crumbtrail
