#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class Animator;

/// Brings a button to life: it may pop in when it is shown, wiggle now and then, or bounce for attention.
class ButtonAniManager : public Component {
public:
    /// The clips move `face`, which should be a child of the button so that they leave its press alone.
    explicit ButtonAniManager(SceneObject& face) : m_Face(face) {}

    /// Starts the animations that the three switches ask for.
    void Init();
    void SetPressAni();
    void ButtonDisplayEnd();
    void EndButtonPop();

    void OnCreate() override;
    void OnEnable() override { Init(); }

    bool default_ani = false;    ///< The idle wiggle.
    bool button_diplay = false;  ///< The pop-in.
    bool button_pop = false;     ///< The bounce, until the special notice has been seen.

private:
    SceneObject& m_Face;
    Animator* m_Animator = nullptr;
};

}  // namespace crumbtrail
