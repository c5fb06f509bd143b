#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/AnimationClip.h"

namespace crumbtrail {

class Animator;

/// How a pop-up comes and goes. It animates the pop-up's own object; a close ends by taking it off the stack.
/// From the start of a close the pop-up takes no press, no back key and no second close.
class ClosingPop : public Component {
public:
    bool IsClosing() const { return m_Closing; }

    void OnCreate() override;
    void OnDisable() override;

protected:
    /// The clip that brings the pop-up in. It must set every value that a closing clip moves.
    virtual AnimationClip Opening() = 0;
    virtual void AddClosings() = 0;

    /// `parameter` plays `clip`, and `end` follows it.
    void AddClosing(const char* parameter, AnimationClip clip, Action end);
    void BeginClose(const char* parameter);
    /// Takes this pop-up off the stack.
    void Pop();

    Animator* ani = nullptr;

private:
    SceneObject* m_Shield = nullptr;
    bool m_Closing = false;
};

/// Pops up in the middle of the screen.
class Parent_Pop : public ClosingPop {
public:
    /// Closes and, in a stage, leaves it.
    void MoveToBottom() { BeginClose("TO_BOTTOM"); }
    /// Closes and stays, or starts the stage that a restart or a special mission has asked for.
    void ComeBackGame() { BeginClose("COMEBACK_GAME"); }

    /// Begin and end a small tremble.
    void Vib_Start();
    void Vib_End();

private:
    AnimationClip Opening() override;
    void AddClosings() override;
    void Popup_pop_WorldMap();
    void Popup_pop_Game();
};

/// Drops in from above.
class Child_Pop : public ClosingPop {
public:
    void MoveToTop() { BeginClose("TO_TOP"); }

private:
    AnimationClip Opening() override;
    void AddClosings() override;
    void Popup_pop();
};

/// Passes through, from the top of the screen to its bottom.
class Banner_Pop : public ClosingPop {
public:
    void MoveToBottom() { BeginClose("TO_BOTTOM"); }
    /// Closes at once.
    void Popup_pop() { Pop(); }

    /// Takes the place of `Popup_pop` at the end of the closing clip.
    Action m_EndEvent;

private:
    AnimationClip Opening() override;
    void AddClosings() override;
};

}  // namespace crumbtrail
