#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// A hole in the tutorial's dark layer, with its lower left corner on its object.
class UIMask : public Component {
public:
    /// Makes the hole follow the fields.
    void Build();
    void OnCreate() override { Build(); }

    Vec2 size{1};
    float depth = 1;  ///< How far in front of its parent it lies.
    /// The hole takes the pointer itself, which leaves it a window to look through.
    bool createBoxCollider = true;
};

}  // namespace crumbtrail
