#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/tween/Tween.h"

namespace crumbtrail {

/// What a `Tween` handle names: something of a certain length that can be shown at any time within it.
class Timeline {
public:
    Timeline(SceneObject& target, float length) : m_Target(&target), m_Length(length) {}
    virtual ~Timeline() = default;

    /// Plays forwards up to `time`, counted from before the delay, and runs the callbacks on the way.
    void PlayTo(float time);
    /// Goes back to `time` without callbacks.
    void RewindTo(float time);
    /// With the delay and all loops.
    float TotalLength() const;
    bool IsOver() const { return m_Killed || m_Completed; }

    /// Settles a length that depends on the way to go.
    virtual void Measure() {}
    /// Kills whatever acts on `top` or below it, which is about to be deleted.
    virtual void ForgetWithin(const SceneObject& top);

    SceneObject* m_Target;
    const void* m_Group = nullptr;
    float m_Length;  ///< Of one loop.
    float m_Delay = 0;
    float m_Elapsed = 0;
    int m_Loops = 1;
    LoopStyle m_LoopStyle = LoopStyle::Restart;
    bool m_Killed = false;
    bool m_Nested = false;
    Action m_OnStart, m_OnUpdate, m_OnComplete;

    // Only a `ValueTimeline` reads these.
    Ease m_Ease = Ease::OutQuad;
    bool m_Relative = false;
    bool m_SpeedBased = false;
    bool m_Snapping = false;

protected:
    virtual void Begin() {}
    /// `time` lies within one loop.
    virtual void Show(float time) = 0;
    /// A restarting loop has reached its end and goes round again.
    virtual void Restart() {}

private:
    int LoopAt(float time) const;
    void ShowInLoop(float time);

    int m_Loop = 0;
    bool m_Started = false;
    bool m_Completed = false;
};

/// Moves a value of up to four numbers.
class ValueTimeline : public Timeline {
public:
    using Value = glm::vec4;
    using Getter = std::function<Value()>;
    using Setter = std::function<void(Value)>;

    ValueTimeline(SceneObject& target, Value to, float length, Getter get, Setter set)
        : Timeline(target, length), m_To(to), m_Get(std::move(get)), m_Set(std::move(set)) {}

    void Measure() override;

    /// The value is an angle, to be reached the short way round.
    bool m_IsAngle = false;

private:
    void Begin() override;
    void Show(float time) override;

    Value m_From{0}, m_To;
    Value m_Applied{0};  ///< How much of a relative tween's offset has been added.
    Getter m_Get;
    Setter m_Set;
};

class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(SceneObject& owner) : Timeline(owner, 0) {}

    /// An entry has either a tween or a callback.
    void Add(float time, std::shared_ptr<Timeline> tween, Action callback);
    void ForgetWithin(const SceneObject& top) override;

    float m_LastAppend = 0;

private:
    struct Entry {
        float time;
        std::shared_ptr<Timeline> tween;
        Action callback;
        bool called = false;
    };

    void Show(float time) override;
    void Restart() override;
    void ShowEarlier(float time);

    std::vector<Entry> m_Entries;  ///< By time, then in the order of adding.
    float m_Shown = 0;
};

}  // namespace crumbtrail
