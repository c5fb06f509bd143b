/*
 * Runs three independent decorations. The lava takes drop and bubble pairs from a queue of free
 * indexes, and each pair's tween sequence puts its index back when it completes. The lotus repeats
 * random swings from the place it had at creation, and the plant plays its particles only on
 * request.
 */
#include "foundation/decor/Decorations.h"

#include "platform/draw/ParticleSystem.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

constexpr float kNewDropScale = 0.1f;

}  // namespace

void csEffLava::OnEnable() {
    m_availableIndexs.clear();
    // Both lists are indexed together, so LavaUps must be at least as long as LavaBubbles.
    for (std::size_t index = 0; index < LavaBubbles.size(); ++index) {
        m_availableIndexs.push_back(index);
        LavaUps[index]->SetActive(false);
        LavaBubbles[index]->SetActive(false);
    }
    StartRoutine(Co_Run());
}

void csEffLava::OnDisable() {
    StopRoutines();
    // A sequence left running could return its index after OnEnable has refilled the queue, and
    // one pair would then be in it twice.
    KillTweenGroup(this);
}

Routine csEffLava::Co_Run() {
    while (true) {
        while (m_availableIndexs.empty()) co_await NextFrame{};
        Animate(m_availableIndexs.front());
        m_availableIndexs.pop_front();
        co_await Seconds{minDelay};
    }
}

void csEffLava::Animate(std::size_t index) {
    const float time = Random::Float(minTime, maxTime);
    const float size = Random::Float(minSize, maxSize);
    SceneObject& drop = *LavaUps[index];
    SceneObject& bubble = *LavaBubbles[index];
    drop.SetLocalScale(kNewDropScale);
    drop.SetActive(true);
    bubble.SetActive(false);
    // The bubble starts at the size the drop ends with, so the swap shows no jump. With a time of
    // 1, the drop swells for 1 second, the bubble fades for 0.5, and the pair rests for 0.5 before
    // it is free again.
    bubble.SetLocalScale(size);
    bubble.SetAlpha(1);
    Sequence(Object())
        .Append(TweenScale(drop, size, time).SetEase(Ease::Linear))
        .AppendCallback([&drop, &bubble] {
            drop.SetActive(false);
            bubble.SetActive(true);
        })
        .Append(TweenAlpha(bubble, 0, time / 2).SetEase(Ease::Linear))
        .Join(TweenScale(bubble, size * bubbleScale, time / 2))
        .AppendInterval(time / 2)
        .SetGroup(this)
        .OnComplete([this, index] { m_availableIndexs.push_back(index); });
}

void csEffPlant::OnFirstFrame() {
    ps_eff = Object().GetInChildren<ParticleSystem>();
}

void csEffPlant::playEff() {
    if (ps_eff) ps_eff->Play();
}

void csLotusAnim::OnCreate() {
    defaultLocalPosition = Object().LocalPosition();
}

void csLotusAnim::OnEnable() {
    StopRoutines();
    KillTweens(Object());
    // Comes after the tweens are killed, or they would move the leaf away again.
    Object().SetLocalPosition(defaultLocalPosition);
    StartRoutine(Co_Drift());
}

Routine csLotusAnim::Co_Drift() {
    while (true) {
        const float time = Random::Float(minTime, maxTime);
        const float range = Random::Float(minMoveRange, maxMoveRange);
        const float reach = Random::Int(0, 2) == 0 ? -range : range;
        // Each round swings about the place where the last one ended: from 0 with a reach of 3,
        // the leaf goes to 3, then to -3, and starts the next round there.
        const float x = Object().LocalPosition().x;
        Sequence(Object())
            .Append(TweenLocalMoveX(Object(), x + reach, time).SetEase(Ease::InOutQuad))
            .Append(TweenLocalMoveX(Object(), x - reach, time).SetEase(Ease::InOutQuad));
        co_await Seconds{2 * time + Random::Float(0.5f * delay, 1.5f * delay)};
    }
}

}  // namespace crumbtrail
