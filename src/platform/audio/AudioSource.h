#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Plays one clip at a time and falls silent when its object is deactivated. Whether it still plays
/// follows from the clip's length and the frame clock, so it is the same with any audio device.
class AudioSource : public Component {
public:
    /// Starts the clip in place of whatever was playing.
    void Play(const AudioClip& clip, bool loop, float volume);
    /// Stops and lets go of the clip.
    void Stop();
    bool IsPlaying() const;

    /// The clip last started; null after `Stop`.
    const AudioClip* Clip() const { return m_Clip; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    void OnDisable() override { Stop(); }

private:
    const AudioClip* m_Clip = nullptr;
    Voice m_Voice = Voice::None;
    double m_StartTime = 0;
    float m_Volume = 1;
    bool m_Loop = false;
};

}  // namespace crumbtrail
