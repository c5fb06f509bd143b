#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// A blocker that loses one layer to each hit, and shows those that are left.
class LayeredPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* arroundRoot, Completion complete) override;

protected:
    /// The effect and sound of a hit. `Defence` has been lowered by then.
    virtual void OnLayerLost(Vec3 place) = 0;
};

class BreadPanel : public LayeredPanel {
public:
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::Bread); }

private:
    void OnLayerLost(Vec3 place) override;
};

/// Holds its piece in place; the piece still matches.
class LollyCagePanel : public LayeredPanel {
public:
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::LollyCage); }

private:
    void OnLayerLost(Vec3 place) override;
};

/// Freezes its piece until bursts next to it have broken the ice.
class IceCagePanel : public LayeredPanel {
public:
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::IceCage); }

private:
    void OnLayerLost(Vec3 place) override;
};

/// A floor that the pieces bursting on it wear away.
class WaferPanel : public LayeredPanel {
public:
    void MissionApply() override { Report(MissionType::Wafer, MissionKind::Wafer); }

private:
    void OnLayerLost(Vec3 place) override;
};

}  // namespace crumbtrail
