#pragma once

#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class MatchManager;
class MissionManager;

/// One step of a turn. A step never blocks: it counts what it waits for, or is moved on from outside.
class BaseStep {
public:
    /// An accepted move has happened since the last mission step, so the once-per-move steps are due.
    static inline SceneStatic<bool> isItemStep;

    BaseStep();
    virtual ~BaseStep() = default;

    /// At each stage start.
    virtual void Step_Init() {}
    /// When it becomes the current step.
    virtual void Step_Play() {}
    /// Every frame while it is current.
    virtual void Step_Process() {}

protected:
    /// Skips to the mission step, and says so, unless the once-per-move steps are due.
    bool SpecialItmeStep_Before();
    void SpecialItemStep_After();
    /// Lets every exit take the food that has reached it.
    void CheckFood();
    /// Lets every ring take a piece of its colour.
    void CheckRing();

    MatchManager& MatchMgr;
    MissionManager& MissionMgr;
};

}  // namespace crumbtrail
