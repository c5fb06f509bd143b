#pragma once

#include "foundation/pool/BaseRestore.h"

namespace crumbtrail {

class Animator;

/// Plays the current state of its object's animator once each time the pool hands the object out, and then
/// hands it back.
class AnimatorRestore : public BaseRestore {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    Animator* m_Animator = nullptr;
};

}  // namespace crumbtrail
