#pragma once

#include "platform/core/Math.h"
#include "platform/draw/Image.h"

namespace crumbtrail {

struct Screenshot {
    /// Draws the current scene as a window of that many pixels would show it. It needs no window, and the
    /// frames between two screenshots cost no drawing.
    static Screenshot Take(glm::ivec2 pixels);
    /// With one pixel to each screen unit.
    static Screenshot Take();

    /// The pixel that shows a point given in screen units.
    Pixel At(Vec2 point) const;

    Image image;
    Affine screenToPixels;
    int drawCalls = 0;
};

}  // namespace crumbtrail
