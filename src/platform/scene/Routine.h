#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "platform/core/BlockPool.h"

namespace crumbtrail {

struct RoutineRun;

/// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`.
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
/// Game time. The routine goes on in a later frame, however short the wait.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

/// Names a routine that was started. It may be empty, and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_Run;
};

/// The result of a coroutine that is spread over frames. It does nothing until it is handed to
/// `Component::StartRoutine` or awaited by another routine, of which it then becomes a part.
///
/// Take arguments by value, and never make a capturing lambda a routine: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        // The game starts and ends routines every frame; their frames are kept for the next ones.
        static void* operator new(std::size_t size) { return BlockPool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        /// Runs `inner` from now on, and goes on as soon as it ends.
        std::suspend_always await_transform(Routine&& inner);
        /// Goes on once a routine that runs on its own has ended or was stopped.
        std::suspend_always await_transform(const RoutineHandle& other);

    private:
        friend struct RoutineRun;
        RoutineRun* m_Run = nullptr;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

}  // namespace crumbtrail
