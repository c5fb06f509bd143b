#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Mask;
class Painter;

/// The base of everything that is drawn. It shows while it is live; `DrawOrder` says what lies over what.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter) const = 0;
    virtual const Mask* AsMask() const { return nullptr; }

    Color m_Color;
    /// Orders graphics of equal panel and z: the higher is in front.
    int m_Depth = 0;
    /// Whether a `Mask` cuts a hole in it.
    bool m_Maskable = false;
};

}  // namespace crumbtrail
