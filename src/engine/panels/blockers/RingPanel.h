#pragma once

#include "engine/panels/blockers/ColoredPanel.h"

namespace crumbtrail {

/// Swallows a plain piece of its colour from a cell that feeds it, and gives way to a line piece.
class RingPanel : public ColoredPanel {
public:
    /// For the matching step only: `arroundRoot` is the cell whose piece falls in.
    void Brust(Board* arroundRoot, Completion complete) override;

private:
    Routine Co_ItemCombine(Board* source);
};

}  // namespace crumbtrail
