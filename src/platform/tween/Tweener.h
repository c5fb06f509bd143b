#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace crumbtrail {

/// A small animation that sits on an object and runs while it is enabled, unlike a `Tween`, which is made for
/// one occasion. One that plays once disables itself at its end.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    /// Goes back to the start and shows it.
    void Rewind();
    /// Rewinds and enables.
    void Restart();
    void OnAnimate() override;

    float m_Duration = 1;
    float m_Delay = 0;
    Style m_Style = Style::Once;
    Ease m_Ease = Ease::Linear;
    Event<> m_Finished;

private:
    /// `share` is 0 at the start of the way and 1 at its end.
    virtual void Apply(float share) = 0;

    double m_Elapsed = 0;
};

/// A tweener between two values of one of its object's properties.
template <typename T>
class ValueTweener : public Tweener {
public:
    ValueTweener(T from, T to, float duration, Style style = Style::Once) : m_From(from), m_To(to) {
        m_Duration = duration;
        m_Style = style;
    }

    T m_From, m_To;
};

class AlphaTweener : public ValueTweener<float> {
    using ValueTweener::ValueTweener;
    void Apply(float share) override;
};

class PositionTweener : public ValueTweener<Vec2> {
    using ValueTweener::ValueTweener;
    void Apply(float share) override;
};

class ScaleTweener : public ValueTweener<Vec2> {
    using ValueTweener::ValueTweener;
    void Apply(float share) override;
};

}  // namespace crumbtrail
