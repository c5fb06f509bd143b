#pragma once

#include "engine/panels/blockers/LayeredPanel.h"

namespace crumbtrail {

/// The item tree: a block that stops line shots and leaves a surprise piece behind.
class S_TreePanel : public LayeredPanel {
public:
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::S_Tree); }
    /// Puts the piece that the stage's row of the tree table draws into the cell; a plain one if there is
    /// nothing to draw from.
    void S_TreeItemCreate();

private:
    void OnLayerLost(Vec3 place) override;
};

}  // namespace crumbtrail
