/*
 * Advances a position, counted in frames, by the time passed and shows the frame it falls in.
 */
#include "platform/draw/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void SpriteAnimation::ResetToBeginning() {
    m_Position = 0;
    ShowFrame();
    Play();
}

void SpriteAnimation::OnAnimate() {
    const auto count = static_cast<float>(m_Frames.size());
    m_Position += Time::Delta() * m_FramesPerSecond;
    // Keeps the fraction, so timing does not drift: with 5 frames, 5.3 becomes 0.3.
    if (m_Loop && count > 0) m_Position = std::fmod(m_Position, count);
    ShowFrame();
    if (!m_Loop && m_Position >= count) SetEnabled(false);
}

void SpriteAnimation::ShowFrame() {
    SpriteRenderer* renderer = Object().Get<SpriteRenderer>();
    if (!renderer || m_Frames.empty()) return;
    // Without looping the position can pass the end before the component is disabled; the last
    // frame then stays.
    renderer->m_Sprite = m_Frames[std::min(static_cast<std::size_t>(m_Position), m_Frames.size() - 1)];
}

}  // namespace crumbtrail
