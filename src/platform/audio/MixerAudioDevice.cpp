/*
 * Plays sound through SDL's mixer, or falls back to the silent device when no output opens.
 * OpenAudioDevice starts SDL's audio and the mixer, and the device's destructor shuts both. Play
 * gives each sounding a fresh number, which StartMusic keeps in m_MusicVoice and StartEffect in
 * the slot of its channel. SetVolume and Stop look the number up in both places, so one that never
 * started, or whose place was taken over, is ignored.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/system/Log.h"
#include "platform/system/MissingAssets.h"

namespace crumbtrail {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms: a press and its sound still feel like one event.
constexpr int kEffectChannels = 32;

int MixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Sound through SDL2_mixer. An effect is loaded when it is first played; music is streamed.
class MixerAudioDevice final : public AudioDevice {
public:
    // As many channels as m_ChannelVoices has slots, so a channel's number fits the array.
    MixerAudioDevice() { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudioDevice() override {
        // Music and effects are freed before the mixer closes; left to the members' own
        // destructors, that would happen after it.
        m_Music.reset();
        m_Effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, bool loop, float volume) override {
        // Counting up before use makes the first voice 1, as 0 is Voice::None.
        const Voice voice{++m_VoicesStarted};
        // The mixer takes -1 as repeating without end and 0 as playing once.
        const int repeats = loop ? -1 : 0;
        if (clip.isMusic) {
            StartMusic(voice, clip, repeats, MixerVolume(volume));
        } else {
            StartEffect(voice, clip, repeats, MixerVolume(volume));
        }
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
        if (const std::optional<int> channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
    }

    void Stop(Voice voice) override {
        // Freeing the music also stops it.
        if (IsMusic(voice)) m_Music.reset();
        if (const std::optional<int> channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_PauseMusic();
            Mix_Pause(-1);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(-1);
        }
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    void StartMusic(Voice voice, const AudioClip& clip, int repeats, int volume) {
        // The earlier piece is freed even when the new file can't be loaded, so a failure leaves
        // no music and IsMusic false.
        m_Music.reset(Mix_LoadMUS(clip.file.c_str()));
        if (!m_Music) return ReportMissingAsset("clip", clip.name);
        m_MusicVoice = voice;
        Mix_VolumeMusic(volume);
        Mix_PlayMusic(m_Music.get(), repeats);
    }

    void StartEffect(Voice voice, const AudioClip& clip, int repeats, int volume) {
        // Keyed by the clip's address, which is stable for clips from AudioClip::Find. A failed
        // load keeps its empty entry, so the file isn't tried again, though each attempt to play
        // it is reported.
        const auto [effect, isNew] = m_Effects.try_emplace(&clip);
        if (isNew) effect->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!effect->second) return ReportMissingAsset("clip", clip.name);
        const int channel = Mix_GroupAvailable(-1);
        // With all 32 channels busy the effect is dropped.
        if (channel < 0) return;
        m_ChannelVoices.at(channel) = voice;
        // Set before playing, because a channel keeps the volume of its last sound.
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, effect->second.get(), repeats);
    }

    bool IsMusic(Voice voice) const { return m_Music && voice == m_MusicVoice; }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(m_ChannelVoices, voice);
        // Unused slots hold Voice::None, so without the first check a search for it would find a
        // channel.
        if (voice == Voice::None || found == m_ChannelVoices.end()) return std::nullopt;
        return static_cast<int>(found - m_ChannelVoices.begin());
    }

    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Free>> m_Effects;
    std::array<Voice, kEffectChannels> m_ChannelVoices{};
    std::unique_ptr<Mix_Music, Free> m_Music;
    Voice m_MusicVoice = Voice::None;
    std::uint32_t m_VoicesStarted = 0;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills standard error with its own complaints; our one line says enough.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    SilenceAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        return std::make_unique<MixerAudioDevice>();
    }
    // Logged before the subsystem is shut, while SDL's error is still that of the failed call.
    // There is nothing to shut if the subsystem itself didn't start.
    LogWarning("no audio device, playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace crumbtrail
