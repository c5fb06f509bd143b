#pragma once

#include "engine/panels/blockers/ColoredPanel.h"

namespace crumbtrail {

/// Breaks at once under a direct hit, or when a piece of its colour bursts next to it.
class CrackerPanel : public ColoredPanel {
public:
    void Brust(Board* arroundRoot, Completion complete) override;
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::Cracker); }

private:
    bool Accepts(const Board* arroundRoot) const;
};

}  // namespace crumbtrail
