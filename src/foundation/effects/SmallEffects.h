#pragma once

// Components that animate the object they sit on without further code.

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Shakes its object for a moment each time it is enabled.
class Shake : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Vec3 obj_pos{0};
    float delta = 0;
};

/// Keeps turning its object anticlockwise.
class Rotate : public Component {
public:
    explicit Rotate(float speed = 1) : Speed(speed) {}

    void OnFrame() override;

    float Speed;  ///< Degrees a second.
};

/// Switches the parameter "SCALE_CHK" of its object's animator.
class ScaleAni : public Component {
public:
    void ScaleAnichk() { SetScaling(true); }
    void Scaleidlechk() { SetScaling(false); }

private:
    void SetScaling(bool scaling);
};

/// Shows the listed objects one after another each time it is enabled, and hides them when it is disabled.
class ObjectControl : public Component {
public:
    static constexpr float m_DelayTime = 0.1f;

    void OnCreate() override { HideAll(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Null entries are skipped.
    std::vector<SceneObject*> m_ListObj;

private:
    Routine Co_ShowInTurn();
    void HideAll();
};

/// Makes the alpha tweener of its object a quick fade-in, whose first half is unseen.
class spriteAlpha : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace crumbtrail
