#pragma once

#include <vector>

namespace crumbtrail {

struct AudioClip;
class AudioSource;
class SceneObject;

/// One clip and the audio sources that it may play on.
class Sound {
public:
    /// An extra source, should one be needed, is made under `home`.
    Sound(const AudioClip* clip, std::vector<AudioSource*> sources, SceneObject& home)
        : Clip(clip), List_Source(std::move(sources)), m_Home(&home) {}

    /// Starts the clip on the first idle source, at most once a frame. With none idle it logs an error; a
    /// looping clip then gets a source of its own, and any other is dropped.
    void Play(bool loop, float volume);
    /// Stops the source that it last started on.
    void BGMStop();

    const AudioClip* Clip;
    std::vector<AudioSource*> List_Source;
    /// The source of the last start, until `BGMStop`.
    AudioSource* PlayAudio = nullptr;

private:
    AudioSource* SourceFor(bool loop);

    /// The game time of the last request, and 0 before the first: the clock stands at 0 only until the first
    /// frame, when the game asks for no sound yet.
    double Nowtime = 0;
    SceneObject* m_Home;
};

}  // namespace crumbtrail
