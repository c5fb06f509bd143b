#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/AnimationClip.h"

namespace crumbtrail {

/// Plays one of several named clips, and changes between them by boolean parameters.
///
/// The state added first is the default. A deactivated animator returns to it with all parameters cleared;
/// a disabled one merely pauses. A clip that does not loop holds its last pose.
class Animator : public Component {
public:
    /// As the start of a transition: from every other state.
    static constexpr std::string_view kAnyState = "*";

    Animator& AddState(std::string name, AnimationClip clip = AnimationClip());
    /// Changes state as soon as `parameter` has `value`. Of several that apply, the first added counts.
    Animator& AddTransition(std::string_view from, std::string_view to, std::string parameter,
                            bool value = true);
    /// Changes state when the clip of `from` has played to its end.
    Animator& AddTransitionAtEnd(std::string_view from, std::string_view to);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    /// Plays a state from its beginning.
    void Play(std::string_view state);
    /// These two need at least one state.
    const std::string& State() const { return m_States[m_State].name; }
    float StateLength() const { return m_States[m_State].clip.Length(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    float m_Speed = 1;

private:
    struct NamedClip {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string from, to;
        std::string parameter;  ///< Empty for a transition at the clip's end.
        bool value;
    };

    void Enter(std::size_t state);
    void FollowTransition();
    /// False if an event changed the state or switched the animator off.
    bool RaiseEventsUpTo(float time);

    std::vector<NamedClip> m_States;
    std::vector<Transition> m_Transitions;
    std::vector<std::string> m_SetParameters;
    std::size_t m_State = 0;
    std::size_t m_NextEvent = 0;
    unsigned m_Entries = 0;
    float m_Time = 0;
    bool m_Ended = false;
};

}  // namespace crumbtrail
