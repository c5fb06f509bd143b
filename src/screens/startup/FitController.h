#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Decides which side of the screen the interface is fitted to: the width, except on the listed ratios.
/// A window letterboxes the game to its own proportions, where the two come to the same.
class FitController : public Component {
public:
    enum class Fit { Width, Height };

    explicit FitController(std::vector<Vec2> ratios) : m_ListPPI_Ratio(std::move(ratios)) {}

    void OnCreate() override;

    /// Each is a width and a height.
    std::vector<Vec2> m_ListPPI_Ratio;
    Fit m_Fit = Fit::Width;
};

}  // namespace crumbtrail
