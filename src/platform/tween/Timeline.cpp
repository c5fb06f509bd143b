/*
 * Shows tweens and sequences at a given time, forwards or back. `PlayTo` deals with delay, loops
 * and callbacks and leaves the moment itself to the virtual `Show`, which `RewindTo` also ends in.
 * A `ValueTimeline` writes an eased value there, while a `SequenceTimeline` hands the time on to
 * its entries, less the start of each. `Measure` has to run before a length is relied on, and
 * `Begin` before the first `Show`.
 */
#include "platform/tween/Timeline.h"

#include <cmath>
#include <limits>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void Timeline::PlayTo(float time) {
    if (IsOver() || time + Time::kTolerance < m_Delay) return;
    if (!std::exchange(m_Started, true)) {
        Measure();
        Begin();
        if (m_OnStart) m_OnStart();
    }

    const bool ended = time + Time::kTolerance >= TotalLength();
    const float played = ended ? m_Length * m_Loops : time - m_Delay;
    // With a delay of 0.5, a length of 1 and 3 loops, time 2.75 means 2.25 played: loops 0 and 1
    // are shown at their ends, then loop 2 at 0.25. A long frame thus still reaches the end of
    // each loop it passes.
    for (const int loop = LoopAt(played); m_Loop < loop && !m_Killed; ++m_Loop) {
        ShowInLoop(m_Length);
        if (m_LoopStyle == LoopStyle::Restart && !m_Killed) Restart();
    }
    if (!m_Killed) ShowInLoop(ended ? m_Length : played - m_Loop * m_Length);
    if (!m_Killed && m_OnUpdate) m_OnUpdate();
    if (IsOver() || !ended) return;
    m_Completed = true;
    if (m_OnComplete) m_OnComplete();
}

void Timeline::RewindTo(float time) {
    if (!m_Started || m_Killed || time >= TotalLength()) return;
    m_Completed = false;
    const float played = std::max(time - m_Delay, 0.f);
    m_Loop = LoopAt(played);
    ShowInLoop(played - m_Loop * m_Length);
}

float Timeline::TotalLength() const {
    return m_Loops == kLoopForever ? std::numeric_limits<float>::infinity() : m_Delay + m_Length * m_Loops;
}

void Timeline::ForgetWithin(const SceneObject& top) {
    if (!m_Killed && m_Target->IsWithin(top)) m_Killed = true;
}

int Timeline::LoopAt(float time) const {
    if (m_Length <= 0) return 0;
    const int loop = static_cast<int>(time / m_Length);
    // At the very end the division gives one loop too many: 3 loops of length 1 at time 3 stay in
    // loop 2.
    return m_Loops == kLoopForever ? loop : std::min(loop, m_Loops - 1);
}

void Timeline::ShowInLoop(float time) {
    time = std::clamp(time, 0.f, m_Length);
    Show(m_LoopStyle == LoopStyle::Yoyo && m_Loop % 2 == 1 ? m_Length - time : time);
}

void ValueTimeline::Measure() {
    // Until now `m_Length` held a speed. Clearing the flag makes the conversion happen once: a way
    // of 300 at speed 100 becomes 3 seconds.
    if (!std::exchange(m_SpeedBased, false)) return;
    const float speed = m_Length;
    m_Length = speed > 0 ? glm::length(m_Relative ? m_To : m_To - m_Get()) / speed : 0;
}

void ValueTimeline::Begin() {
    m_From = m_Get();
    // Shifts the start by whole turns and keeps the target exact: from 350 to 10, the start
    // becomes -10 and the turn is 20 degrees.
    if (m_IsAngle && !m_Relative) m_From.x = m_To.x - std::remainder(m_To.x - m_From.x, 360.f);
}

void ValueTimeline::Show(float time) {
    const float share = m_Length > 0 ? Eased(m_Ease, time / m_Length) : 1;
    Value value = m_Relative ? m_To * share : glm::mix(m_From, m_To, share);
    if (m_Snapping) value = glm::round(value);
    // A relative tween adds only the change since its last call, so other changes to the value
    // survive: an offset of 10 going from share 0.3 to 0.5 adds 2.
    m_Set(m_Relative ? m_Get() + (value - m_Applied) : value);
    m_Applied = value;
}

void SequenceTimeline::Add(float time, std::shared_ptr<Timeline> tween, Action callback) {
    if (tween) {
        tween->m_Nested = true;
        tween->Measure();
        // A sequence has to end, so an endless tween runs once in it.
        if (tween->m_Loops == kLoopForever) tween->m_Loops = 1;
    }
    m_Length = std::max(m_Length, time + (tween ? tween->TotalLength() : 0));
    const auto place = std::ranges::upper_bound(m_Entries, time, {}, &Entry::time);
    m_Entries.insert(place, {time, std::move(tween), std::move(callback)});
}

void SequenceTimeline::ForgetWithin(const SceneObject& top) {
    Timeline::ForgetWithin(top);
    if (m_Killed) return;
    for (const Entry& entry : m_Entries) {
        if (entry.tween) entry.tween->ForgetWithin(top);
    }
}

void SequenceTimeline::Show(float time) {
    if (time < std::exchange(m_Shown, time)) return ShowEarlier(time);
    for (Entry& entry : m_Entries) {
        if (m_Killed || entry.time > time + Time::kTolerance) return;
        if (entry.tween) entry.tween->PlayTo(time - entry.time);
        if (entry.callback && !std::exchange(entry.called, true)) entry.callback();
    }
}

void SequenceTimeline::Restart() {
    m_Shown = 0;
    // A time before 0 also makes callbacks at 0 ready to run again; with 0 itself they would still
    // count as called.
    ShowEarlier(-1);
}

void SequenceTimeline::ShowEarlier(float time) {
    // Last to first, so that the earliest tween on a value has the last word.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        if (entry->tween) entry->tween->RewindTo(time - entry->time);
        if (entry->time > time) entry->called = false;
    }
}

}  // namespace crumbtrail
