#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class ParticleSystem;
class UiPanel;

/// Draws a particle system inside a panel, just above the panel's rearmost graphics.
class ParticleOnUiPanel : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Unless set, the nearest panel above the object and the first system below it.
    UiPanel* m_UiPanel = nullptr;
    ParticleSystem* m_Particle = nullptr;
};

}  // namespace crumbtrail
