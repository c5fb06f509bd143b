/*
 * Runs the coroutines and delayed calls of components in step with the frame loop. `Start` wraps a
 * routine in a `RoutineRun` and runs it up to its first wait; `Resume` continues the runs whose
 * wait is over. Each `co_await` here notes in the run what to wait for, or pushes an inner
 * routine, and suspends, so that the loop in `Continue` decides what goes on. A null owner marks a
 * run or call as over, and its entry is erased in a later sweep, so game code may add or cancel
 * while a list is being walked.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

/// One started routine, with the routines that it is waiting inside of.
struct RoutineRun {
    Component* owner = nullptr;                          ///< Null once it has ended or was stopped.
    std::vector<Routine, PoolAllocator<Routine>> stack;  ///< The innermost is last.
    bool executing = false;

    bool waiting = false;
    RoutinePhase phase = RoutinePhase::Frame;
    std::int64_t waitFrame = 0;
    double due = 0, realDue = 0;
    RoutineHandle awaited;

    void Enter(Routine routine) {
        // The promise keeps a plain pointer to the run, so the run must stay at one address while
        // its routines live.
        routine.m_Frame.promise().m_Run = this;
        stack.push_back(std::move(routine));
    }

    // Clears the deadlines of the last wait, so a caller sets its own after this. A leftover
    // `awaited` no longer blocks, as its run had ended before this one went on.
    void Wait(RoutinePhase until) {
        waiting = true;
        phase = until;
        waitFrame = Time::FrameCount();
        due = realDue = 0;
    }

    bool IsDue(RoutinePhase now) const {
        if (!owner || phase != now) return false;
        if (phase != RoutinePhase::Frame) return true;
        // A wait begun in this frame is never due in it, so even a wait of zero seconds takes one
        // frame.
        return waitFrame < Time::FrameCount() && due <= Time::Now() + Time::kTolerance &&
               realDue <= Time::RealNow() + Time::kTolerance && !awaited.IsRunning();
    }

    /// Runs up to the next wait.
    void Continue() {
        waiting = false;
        executing = true;
        try {
            while (owner && !waiting && !stack.empty()) {
                // Copied, because resuming may push an inner routine and move the stack's storage.
                // A frame that has just pushed one is suspended, not done, so `pop_back` removes
                // the frame that ran.
                const Routine::Frame frame = stack.back().m_Frame;
                frame.resume();
                if (frame.done()) stack.pop_back();
            }
        } catch (...) {
            // Cleared first, or `Stop` would leave the stack standing.
            executing = false;
            Stop();
            throw;
        }
        executing = false;
        // Two cases meet here: a routine that ran to its end still has an owner to release, and
        // one stopped from within still has a stack to unwind.
        if (!owner || stack.empty()) Stop();
    }

    /// A routine that stops itself cannot be unwound from within; `Continue` does that at its next wait.
    void Stop() {
        if (owner) --std::exchange(owner, nullptr)->m_RoutineCount;
        while (!executing && !stack.empty()) stack.pop_back();
    }
};

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    m_Run->Wait(RoutinePhase::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    m_Run->Wait(RoutinePhase::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    m_Run->Wait(RoutinePhase::FixedStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    m_Run->Wait(RoutinePhase::Frame);
    m_Run->due = Time::Now() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    m_Run->Wait(RoutinePhase::Frame);
    // At a scale of 0.5, `Seconds` of 1 lasts about two real seconds, and this lasts one.
    m_Run->realDue = Time::RealNow() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    // No wait is noted, so `Continue` goes straight on with the inner routine, and returns to the
    // outer one when that has ended.
    m_Run->Enter(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (other.IsRunning()) {
        m_Run->Wait(RoutinePhase::Frame);
        m_Run->awaited = other;
    }
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->owner;
}

void RoutineHandle::Stop() {
    if (const auto run = m_Run.lock()) run->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto run = std::allocate_shared<RoutineRun>(PoolAllocator<RoutineRun>{});
    run->owner = &owner;
    ++owner.m_RoutineCount;
    run->Enter(std::move(routine));
    // Listed before its first step, so that the routine can already be stopped through its owner.
    m_Runs.push_back(run);
    run->Continue();
    return RoutineHandle(run);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (std::size_t i = 0; i < m_Runs.size() && owner.m_RoutineCount > 0; ++i) {
        if (m_Runs[i]->owner == &owner) m_Runs[i]->Stop();
    }
}

void Scheduler::Resume(RoutinePhase phase) {
    // The count is taken beforehand: a routine started during this pass has already run to its
    // first wait and must not go on again at once.
    for (std::size_t i = 0, count = m_Runs.size(); i < count; ++i) {
        if (m_Runs[i]->IsDue(phase)) m_Runs[i]->Continue();
    }
    if (phase == RoutinePhase::EndOfFrame) std::erase_if(m_Runs, [](const auto& run) { return !run->owner; });
}

void Scheduler::CallLater(const Component& owner, std::string_view name, float seconds, Action call) {
    m_Calls.push_back({&owner, std::string(name), Time::Now() + seconds, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : m_Calls) {
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

void Scheduler::CancelCallsWithin(const SceneObject& top) {
    for (DelayedCall& call : m_Calls) {
        if (call.owner && call.owner->Object().IsWithin(top)) call.owner = nullptr;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunDueCalls() {
    for (std::size_t i = 0, count = m_Calls.size(); i < count; ++i) {
        if (!m_Calls[i].owner || m_Calls[i].due > Time::Now() + Time::kTolerance) continue;
        // Marked as over before it runs, so the call no longer counts as pending and may schedule
        // itself again under the same name.
        m_Calls[i].owner = nullptr;
        // Moved out first: the call may schedule another, which moves the list.
        const Action call = std::move(m_Calls[i].call);
        call();
    }
    std::erase_if(m_Calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace crumbtrail
