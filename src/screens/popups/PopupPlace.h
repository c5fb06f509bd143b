#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class SceneObject;

/// Keeps a pop-up on the part of the screen that the advertising banner leaves free: it moves the pop-up down
/// as far as it must, and shrinks it when even that is not enough. It sits on an object of its own just above
/// the pop-up, so that the pop-up's own motions stay its own.
class PopupPlace : public Component {
public:
    /// The height and size at which a pop-up covering `extent` (in its own units, centred as built) shows.
    struct Fit {
        float y = 0;
        float scale = 1;
    };

    /// `extent` is what the pop-up covers, in its own units.
    explicit PopupPlace(Rect extent) : m_Extent(extent) {}

    /// What the pictures, texts and touch areas of a pop-up cover as it is built, shown or hidden, in its own
    /// units. Backdrops and taps anywhere, which reach across the whole screen, are left out.
    static Rect ExtentOf(const SceneObject& popup);
    static Fit FitBelowBanner(Rect extent, float bannerHeight);

    void OnAnimate() override;

private:
    Rect m_Extent;
};

}  // namespace crumbtrail
