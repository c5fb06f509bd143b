#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/system/Desktop.h"

namespace crumbtrail {

/// A silent audio device that remembers what it was told to play.
class RecordingAudio final : public AudioDevice {
public:
    struct Sounding {
        std::string clip;
        bool loop = false;
        float volume = 0;  ///< The latest.
        bool stopped = false;
    };

    Voice Play(const AudioClip& clip, bool loop, float volume) override {
        played.push_back({clip.name, loop, volume});
        return static_cast<Voice>(played.size());
    }
    void SetVolume(Voice voice, float volume) override {
        if (voice != Voice::None) Of(voice).volume = volume;
    }
    void Stop(Voice voice) override {
        if (voice != Voice::None) Of(voice).stopped = true;
    }
    void SetPaused(bool) override {}

    /// How often the clip was started.
    int Count(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(played, clip, &Sounding::clip));
    }

    std::vector<Sounding> played;

private:
    Sounding& Of(Voice voice) { return played.at(static_cast<std::size_t>(voice) - 1); }
};

/// A desktop in a language of the test's choice that remembers the addresses it was asked to open.
class RecordingDesktop final : public Desktop {
public:
    std::string SystemLanguage() const override { return language; }
    void OpenURL(std::string_view url) override { opened.emplace_back(url); }

    std::string language = "en";
    std::vector<std::string> opened;
};

}  // namespace crumbtrail
