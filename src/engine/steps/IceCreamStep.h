#pragma once

#include "engine/steps/BaseStep.h"

namespace crumbtrail {

/// Lets ice cream that has been left alone for long enough spread by one cell.
class IceCreamStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

private:
    bool IsDue();
    void Spread();

    // Moves since ice cream last spread or was hit.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

}  // namespace crumbtrail
