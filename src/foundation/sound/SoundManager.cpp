/*
 * Finds sounds by clip name and plays them on sources that they all share. Effects start at once.
 * Music goes through a wanted sound, which is set on request, and a current one, which is set when
 * it starts; between the two may lie a fade sequence. A new request kills that sequence first, so
 * that no old callback can start or stop music later. `OnCreate` must run before any request, as
 * it fills the lookup.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/save/SecurityPlayerPrefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Log.h"
#include "platform/system/MissingAssets.h"

namespace crumbtrail {
namespace {

/// The pause before the next music starts, and again before it fades in.
constexpr float kFadeGap = 0.01f;

}  // namespace

void SoundManager::OnCreate() {
    isBGM = SecurityPlayerPrefs::GetBool("isBGM", true);
    isEffect = SecurityPlayerPrefs::GetBool("isEffect", true);

    for (int i = 0; i < MaxSound; ++i) {
        SceneObject& object = Object().AddChild(fmt::format("AuidoSource{}", i));
        object.SetActive(false);
        AudioObjs.push_back(&object.Add<AudioSource>());
    }
    // The sources must exist by now, because each sound takes its own copy of the list of
    // pointers.
    for (const AudioClip* clip : List_Sound) {
        // A deque keeps its elements in place as it grows, so the pointers in `Dic_Sound` stay
        // valid.
        Sound& sound = m_List_Sound.emplace_back(clip, AudioObjs, Object());
        if (clip) Dic_Sound.emplace(clip->name, &sound);
    }
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume) {
    if (!isEffect) return;
    if (Sound* sound = Find(clip)) {
        sound->Play(loop, volume);
    } else if (!List_Sound.empty()) {
        ReportMissingAsset("clip", clip);
    }
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM) return;
    Sound* next = Find(clip);
    // The wanted music is compared, not the current one, so repeating a request during its fade
    // does not start the fade again.
    if (next && next == m_WantedBGM) return;
    if (!next) LogError("clip이 없습니다. clip 이름을 확인하세요!");

    CancelFade();
    m_WantedBGM = next;
    if (useFade) {
        FadeTo(next, loop, volume);
    } else if (next) {
        StartMusic(*next, loop, volume);
    } else {
        StopMusic();
    }
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    CancelFade();
    m_WantedBGM = nullptr;
    isBGMPlaying = false;
    if (useFade && curBGM) {
        m_Fade = Sequence(Object());
        AppendFadeOut(fadetime);
    } else {
        StopMusic();
    }
}

Sound* SoundManager::Find(std::string_view clip) const {
    const auto found = Dic_Sound.find(clip);
    return found == Dic_Sound.end() ? nullptr : found->second;
}

void SoundManager::FadeTo(Sound* next, bool loop, float volume) {
    if (!next && !curBGM) return;
    isFading = true;
    m_Fade = Sequence(Object());
    m_Fade.OnComplete([this] { isFading = false; });
    // Music that `StopBGM` was already fading out has this flag cleared; it gets no second
    // fade-out, and `StartMusic` cuts it off.
    if (isBGMPlaying || !next) AppendFadeOut(kFadeTime);
    if (!next) return;
    // With music playing, the change takes 0.5 + 0.01 + 0.01 + 0.5 = 1.02 seconds; from silence it
    // takes 0.52.
    m_Fade.AppendInterval(kFadeGap)
        .AppendCallback([this, next, loop] { StartMusic(*next, loop, 0); })
        .AppendInterval(kFadeGap)
        .Append(TweenValue(Object(), 0, volume, kFadeTime, [this](float now) { SetMusicVolume(now); }));
}

// Needs a current music. The fade starts from the volume of the moment, so one that takes over
// from another makes no jump.
void SoundManager::AppendFadeOut(float seconds) {
    const float volume = curBGM->PlayAudio ? curBGM->PlayAudio->Volume() : 0;
    m_Fade.Append(TweenValue(Object(), volume, 0, seconds, [this](float now) { SetMusicVolume(now); }))
        .AppendCallback([this] { StopMusic(); });
}

void SoundManager::CancelFade() {
    m_Fade.Kill();
    isFading = false;
}

void SoundManager::StartMusic(Sound& music, bool loop, float volume) {
    // Stopping first frees the old music's source, which the new one may then use.
    StopMusic();
    music.Play(loop, volume);
    curBGM = &music;
    isBGMPlaying = true;
}

void SoundManager::StopMusic() {
    if (curBGM) curBGM->BGMStop();
    curBGM = nullptr;
    isBGMPlaying = false;
}

void SoundManager::SetMusicVolume(float volume) {
    if (curBGM && curBGM->PlayAudio) curBGM->PlayAudio->SetVolume(volume);
}

void PlayEffect(std::string_view clip) {
    SoundManager::Instance()->PlayEffect(clip);
}

}  // namespace crumbtrail
