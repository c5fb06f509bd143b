#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Puts its object and all below it, up to the next panel, on a layer of their own: whatever lies in a deeper
/// panel of the same camera is drawn over them and gets the pointer first. Outside any panel the depth is 0.
class UiPanel : public Component {
public:
    explicit UiPanel(int depth = 0, std::optional<Rect> clip = std::nullopt) : m_Depth(depth), m_Clip(clip) {}

    int m_Depth;
    /// In local units. Nothing below the panel is seen or touched outside it.
    std::optional<Rect> m_Clip;
};

}  // namespace crumbtrail
