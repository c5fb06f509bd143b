#pragma once

#include <deque>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

// Decorations that run by themselves. Times are in seconds.
namespace crumbtrail {

class ParticleSystem;

/// Drops that swell in a pool of lava and burst into bubbles.
class csEffLava : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float minDelay = 0.2f;
    float minSize = 1, maxSize = 1;
    float bubbleScale = 1;
    float minTime = 1, maxTime = 1;
    /// One bubble for each drop.
    std::vector<SceneObject*> LavaUps, LavaBubbles;

private:
    Routine Co_Run();
    void Animate(std::size_t index);

    std::deque<std::size_t> m_availableIndexs;
};

/// A plant that lets off particles.
class csEffPlant : public Component {
public:
    void playEff();
    void OnFirstFrame() override;

    ParticleSystem* ps_eff = nullptr;
};

/// A leaf that drifts from side to side.
class csLotusAnim : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    float delay = 1;
    float minMoveRange = 0, maxMoveRange = 0;
    float minTime = 1, maxTime = 1;

private:
    Routine Co_Drift();

    Vec3 defaultLocalPosition{0};
};

}  // namespace crumbtrail
