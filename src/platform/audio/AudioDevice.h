#pragma once

#include <cstdint>
#include <memory>

namespace crumbtrail {

struct AudioClip;

/// One sounding of a clip. A voice that has ended, and `Voice::None`, are ignored by every operation.
enum class Voice : std::uint32_t { None = 0 };

/// Where sound goes. The device is only told things and never asked, so a play runs the same with or
/// without one. Volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Effects mix freely; a piece of music takes the place of the one before it.
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Holds everything that sounds while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
};

/// Plays nothing.
class SilentAudioDevice : public AudioDevice {
public:
    Voice Play(const AudioClip&, bool, float) override { return Voice::None; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    void SetPaused(bool) override {}
};

/// The machine's sound output or, after one line in the log, a silent device when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace crumbtrail
