#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void AudioSource::Play(const AudioClip& clip, bool loop, float volume) {
    Stop();
    m_Clip = &clip;
    m_Loop = loop;
    m_Volume = volume;
    m_StartTime = Time::RealNow();
    m_Voice = CurrentDevices().audio->Play(clip, loop, volume);
}

void AudioSource::Stop() {
    // The device runs a little behind the frame clock: a clip that has ended here may ring out there.
    if (IsPlaying()) CurrentDevices().audio->Stop(m_Voice);
    m_Clip = nullptr;
    m_Voice = Voice::None;
}

bool AudioSource::IsPlaying() const {
    return m_Clip && (m_Loop || Time::RealNow() < m_StartTime + m_Clip->length);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    CurrentDevices().audio->SetVolume(m_Voice, volume);
}

}  // namespace crumbtrail
