#pragma once

#include "engine/panels/blockers/LayeredPanel.h"

namespace crumbtrail {

class KeyItem;

/// A cage that no hit reaches. Each key that bursts anywhere on the board flies over and opens one layer.
class BottleCagePanel : public LayeredPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::Bottle); }
    /// Sends a copy of the key on its way here.
    void BottleBrust(const KeyItem& key);

private:
    void OnLayerLost(Vec3 place) override;
    void TakeKey();

    int RemoveChek = 0;  ///< Keys that have yet to set off.
};

}  // namespace crumbtrail
