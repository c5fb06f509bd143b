#include "platform/tween/Tweener.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void Tweener::Rewind() {
    m_Elapsed = 0;
    Apply(0);
}

void Tweener::Restart() {
    Rewind();
    SetEnabled(true);
}

void Tweener::OnAnimate() {
    m_Elapsed += Time::Delta();
    const double played = std::max(m_Elapsed - m_Delay, 0.0);
    if (m_Duration <= 0 || (m_Style == Style::Once && played + Time::kTolerance >= m_Duration)) {
        Apply(1);
        SetEnabled(false);
        return m_Finished.Raise();
    }
    const double runs = played / m_Duration;
    const double share =
        m_Style == Style::PingPong ? 1 - std::abs(1 - std::fmod(runs, 2)) : std::fmod(runs, 1);
    Apply(Eased(m_Ease, static_cast<float>(share)));
}

void AlphaTweener::Apply(float share) {
    Object().SetAlpha(glm::mix(m_From, m_To, share));
}

void PositionTweener::Apply(float share) {
    Object().SetLocalXY(glm::mix(m_From, m_To, share));
}

void ScaleTweener::Apply(float share) {
    Object().SetLocalScale(glm::mix(m_From, m_To, share));
}

}  // namespace crumbtrail
