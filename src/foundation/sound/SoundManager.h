#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/pool/Singleton.h"
#include "foundation/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

/// Plays effects and music by clip name on a fixed set of audio sources. There is one music at a time: a
/// request for music or silence takes over from any fade that is under way.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr float kFadeTime = 0.5f;

    /// The game scene passes `GameClipList()`. Without clips every request is silent.
    explicit SoundManager(std::vector<const AudioClip*> clips = {}) : List_Sound(std::move(clips)) {}

    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1);
    /// Changes the music, unless it is that one already.
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 1);
    void StopBGM(bool useFade, float fadetime = kFadeTime);

    void OnCreate() override;

    int MaxSound = 30;
    // The player's two switches, read from the preferences at creation.
    bool isBGM = true;
    bool isEffect = true;
    bool isBGMPlaying = false;
    /// Stays set while it fades out.
    Sound* curBGM = nullptr;
    /// True while `PlayBGM` fades from one music to the next.
    bool isFading = false;
    std::vector<AudioSource*> AudioObjs;

private:
    Sound* Find(std::string_view clip) const;
    void FadeTo(Sound* next, bool loop, float volume);
    void AppendFadeOut(float seconds);
    void CancelFade();
    void StartMusic(Sound& music, bool loop, float volume);
    void StopMusic();
    void SetMusicVolume(float volume);

    std::vector<const AudioClip*> List_Sound;
    std::deque<Sound> m_List_Sound;
    std::unordered_map<std::string_view, Sound*> Dic_Sound;
    /// The music last asked for, which may not have started yet.
    Sound* m_WantedBGM = nullptr;
    Sequence m_Fade;
};

/// Plays an effect once, at full volume, through the scene's sound manager.
void PlayEffect(std::string_view clip);

}  // namespace crumbtrail
