#pragma once

#include "engine/Counted.h"
#include "engine/panels/GroundPanels.h"
#include "engine/panels/blockers/LayeredPanel.h"

namespace crumbtrail {

/// A block that spreads after moves in which no ice cream was hit.
class IceCreamPanel : public Counted<IceCreamPanel, LayeredPanel> {
public:
    /// A block was hit since the ice-cream step last looked.
    static inline SceneStatic<bool> m_IceCreamBrust;

    void MissionApply() override { Report(MissionType::IceCream, MissionKind::IceCream); }

private:
    void OnLayerLost(Vec3 place) override;
};

/// A machine that cannot be broken, from which ice cream spreads.
class IceCreamCreatorPanel : public Counted<IceCreamCreatorPanel, UnbreakablePanel> {
public:
    void OnCreate() override;
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Lights up for a moment.
    void CreateAnimation();

    SpriteRenderer* AlphaAnimationRenderer = nullptr;
};

}  // namespace crumbtrail
