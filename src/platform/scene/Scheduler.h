#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

namespace crumbtrail {

class Component;
class SceneObject;

/// The points of a frame at which waiting routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// Keeps the routines and delayed calls of all components. Game code reaches it through `Component`.
class Scheduler {
public:
    /// Room for a busy board's routines from the start, so that the list seldom has to grow during play.
    Scheduler() { m_Runs.reserve(kRunsAtFirst); }

    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    /// Lets every routine that is due go on, oldest first.
    void Resume(RoutinePhase phase);

    void CallLater(const Component& owner, std::string_view name, float seconds, Action call);
    /// Without a name, cancels all calls of the owner.
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    void CancelCallsWithin(const SceneObject& top);
    bool IsCallPending(const Component& owner, std::string_view name) const;
    void RunDueCalls();

private:
    static constexpr std::size_t kRunsAtFirst = 1024;

    struct DelayedCall {
        const Component* owner;  ///< Null once it has run or was cancelled.
        std::string name;
        double due;
        Action call;
    };

    std::vector<std::shared_ptr<RoutineRun>> m_Runs;
    std::vector<DelayedCall> m_Calls;
};

}  // namespace crumbtrail
