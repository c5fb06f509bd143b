#pragma once

#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Shows frames in turn on the `SpriteRenderer` of its object. One that does not loop disables itself once
/// its last frame has had its time, and leaves that frame showing.
class SpriteAnimation : public Component {
public:
    explicit SpriteAnimation(std::vector<Sprite> frames = {}, float framesPerSecond = 12, bool loop = true)
        : m_Frames(std::move(frames)), m_FramesPerSecond(framesPerSecond), m_Loop(loop) {}

    /// Goes on from where it is.
    void Play() { SetEnabled(true); }
    /// Shows the first frame, and plays.
    void ResetToBeginning();

    void OnAnimate() override;

    std::vector<Sprite> m_Frames;
    float m_FramesPerSecond;
    bool m_Loop;

private:
    void ShowFrame();

    float m_Position = 0;  ///< In frames.
};

}  // namespace crumbtrail
