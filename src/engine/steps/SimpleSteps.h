#pragma once

#include "engine/steps/BaseStep.h"

namespace crumbtrail {

/// The board is at rest and waits for the player, now and then showing a hint and the drop arrows.
class WaitStep : public BaseStep {
public:
    void Step_Init() override { focuscheck = true; }
    void Step_Play() override;
    void Step_Process() override;

private:
    bool focuscheck = false;  ///< The stage's first rest is still to come.
    float hinttime = 0;
    float GravityShowTime = 0;
};

class ShufflingStep : public BaseStep {
public:
    void Step_Play() override;
};

/// Decides how the turn ends.
class MissionStep : public BaseStep {
public:
    void Step_Play() override;
};

class ClearStep : public BaseStep {
public:
    void Step_Play() override;
};

class FailStep : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace crumbtrail
