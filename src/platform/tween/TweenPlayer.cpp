#include "platform/tween/TweenPlayer.h"

#include "platform/scene/Time.h"
#include "platform/tween/Timeline.h"

namespace crumbtrail {
namespace {

bool PlaysByItself(const Timeline& timeline) {
    return !timeline.IsOver() && !timeline.m_Nested;
}

}  // namespace

void TweenPlayer::Advance() {
    for (std::size_t i = 0, count = m_Playing.size(); i < count; ++i) {
        Timeline& timeline = *m_Playing[i];
        if (PlaysByItself(timeline)) timeline.PlayTo(timeline.m_Elapsed += Time::Delta());
    }
    std::erase_if(m_Playing, [](const auto& timeline) { return !PlaysByItself(*timeline); });
}

void TweenPlayer::Kill(const Filter& filter) {
    for (const auto& timeline : m_Playing) {
        if (PlaysByItself(*timeline) && filter(*timeline)) timeline->m_Killed = true;
    }
}

bool TweenPlayer::IsPlaying(const Filter& filter) const {
    return std::any_of(m_Playing.begin(), m_Playing.end(), [&filter](const auto& timeline) {
        return PlaysByItself(*timeline) && filter(*timeline);
    });
}

void TweenPlayer::ForgetWithin(const SceneObject& top) {
    for (const auto& timeline : m_Playing) {
        if (PlaysByItself(*timeline)) timeline->ForgetWithin(top);
    }
}

}  // namespace crumbtrail
