/*
 * Plays one clip at a time from a list of named states. Each `OnAnimate` follows a due transition,
 * advances the time, samples the pose and raises the events passed. Changes of state go through
 * `Enter`, which resets the time, the next event and the end flag, and counts `m_Entries` up so
 * that `RaiseEventsUpTo` notices a change made by a callback.
 */
#include "platform/tween/Animator.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/system/MissingAssets.h"

namespace crumbtrail {

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    m_States.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, std::string parameter,
                                  bool value) {
    m_Transitions.push_back({std::string(from), std::string(to), std::move(parameter), value});
    return *this;
}

Animator& Animator::AddTransitionAtEnd(std::string_view from, std::string_view to) {
    return AddTransition(from, to, "");
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Erased first, so that no name is listed twice; a parameter that was never set reads as
    // false.
    std::erase(m_SetParameters, parameter);
    if (value) m_SetParameters.emplace_back(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(m_SetParameters, parameter) != m_SetParameters.end();
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(m_States, state, &NamedClip::name);
    if (found == m_States.end()) return ReportMissingAsset("animator state", state);
    Enter(static_cast<std::size_t>(found - m_States.begin()));
    if (IsLive()) found->clip.Sample(0);
}

void Animator::OnEnable() {
    // Posed at once, or the frame of the activation would show the pose that it was left in.
    if (!m_States.empty()) m_States[m_State].clip.Sample(m_Time);
}

void Animator::OnDisable() {
    // Only the component was disabled, so the state and the parameters stay for when it resumes.
    if (Object().IsActiveInScene()) return;
    m_SetParameters.clear();
    Enter(0);
}

void Animator::OnAnimate() {
    if (m_States.empty()) return;
    FollowTransition();
    const AnimationClip& clip = m_States[m_State].clip;
    if (m_Ended && !clip.m_Looping) return;

    m_Time += Time::Delta() * m_Speed;
    // Worked out before the loop wraps, so a looping clip can also follow a transition at its end,
    // in the next frame.
    m_Ended = m_Time + Time::kTolerance >= clip.Length();
    // With length 0.5, a time of 1.2 wraps twice and leaves 0.2. Without the length check, a zero
    // length would never leave this loop.
    while (clip.m_Looping && clip.Length() > 0 && m_Time >= clip.Length()) {
        if (!RaiseEventsUpTo(clip.Length())) return;
        m_Time -= clip.Length();
        m_NextEvent = 0;
    }
    if (m_Ended && !clip.m_Looping) m_Time = clip.Length();
    clip.Sample(m_Time);
    RaiseEventsUpTo(m_Time);
}

void Animator::Enter(std::size_t state) {
    m_State = state;
    m_NextEvent = 0;
    m_Time = 0;
    m_Ended = false;
    ++m_Entries;
}

void Animator::FollowTransition() {
    for (const Transition& transition : m_Transitions) {
        const bool due =
            transition.parameter.empty() ? m_Ended : GetBool(transition.parameter) == transition.value;
        // From any state, the state already playing is left out, or a set parameter would restart
        // it every frame.
        if (due && (transition.from == kAnyState ? transition.to != State() : transition.from == State())) {
            return Play(transition.to);
        }
    }
}

bool Animator::RaiseEventsUpTo(float time) {
    const auto& events = m_States[m_State].clip.m_Events;
    const unsigned entries = m_Entries;
    while (m_NextEvent < events.size() && events[m_NextEvent].time <= time + Time::kTolerance) {
        // The index moves on before the call, because the callback may call `Play`, which sets it
        // to 0.
        events[m_NextEvent++].call();
        if (m_Entries != entries || !IsLive()) return false;
    }
    return true;
}

}  // namespace crumbtrail
