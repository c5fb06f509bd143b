#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class DrawList;
struct Placement;

/// The base of everything that is drawn. It shows while it is live; `DrawOrder` says what lies over what.
class Graphic : public Component {
public:
    virtual void Draw(DrawList& list, const Placement& placement) = 0;

    Color m_Color;
    /// Orders graphics of equal panel and z: the higher is in front.
    int m_Depth = 0;
};

}  // namespace crumbtrail
