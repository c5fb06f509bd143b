#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace crumbtrail {

class SceneObject;
class Timeline;

/// Plays the scene's tweens, oldest first. Game code uses the functions of Tween.h.
class TweenPlayer {
public:
    using Filter = std::function<bool(const Timeline&)>;

    /// Makes room for that many tweens and sequences.
    void Reserve(std::size_t count) { m_Playing.reserve(count); }

    void Play(std::shared_ptr<Timeline> timeline) { m_Playing.push_back(std::move(timeline)); }
    /// Moves all on by the frame time. A tween made meanwhile starts in the next frame.
    void Advance();
    void Kill(const Filter& filter);
    bool IsPlaying(const Filter& filter) const;
    /// Lets go of `top` and everything below it, which is about to be deleted.
    void ForgetWithin(const SceneObject& top);

private:
    std::vector<std::shared_ptr<Timeline>> m_Playing;
};

}  // namespace crumbtrail
