#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// A floor that spreads with the matches made on it, and stays to the end of the stage.
class JamPanel : public Panel {
public:
    void Create() override;
    void MissionApply() override { Report(MissionType::Jam, MissionKind::Jam); }
};

}  // namespace crumbtrail
