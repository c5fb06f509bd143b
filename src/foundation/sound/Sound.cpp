/*
 * Starts one clip on the first idle source of its list and remembers that source so that the music
 * can be stopped or faded.
 */
#include "foundation/sound/Sound.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"

namespace crumbtrail {

void Sound::Play(bool loop, float volume) {
    if (Nowtime == Time::Now()) return;
    // Noted before a source is sought, so a dropped request also uses up this frame.
    Nowtime = Time::Now();

    AudioSource* source = SourceFor(loop);
    if (!source) return;
    // `SoundManager` creates its sources' objects inactive.
    source->Object().SetActive(true);
    source->Play(*Clip, loop, volume);
    PlayAudio = source;
}

void Sound::BGMStop() {
    if (PlayAudio) PlayAudio->Stop();
    PlayAudio = nullptr;
}

AudioSource* Sound::SourceFor(bool loop) {
    for (AudioSource* source : List_Source) {
        if (!source->IsPlaying()) return source;
    }
    LogError("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
    if (!loop) return nullptr;
    return List_Source.emplace_back(&m_Home->AddChild("MaxSoundOver").Add<AudioSource>());
}

}  // namespace crumbtrail
