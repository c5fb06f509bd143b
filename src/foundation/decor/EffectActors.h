#pragma once

#include <string>
#include <vector>

#include "foundation/decor/WorldObjectAnimation.h"

namespace crumbtrail {

class Prefab;
class SpriteRenderer;
class Tweener;

/// A small effect, such as a ripple or a puff: pictures that show for one run of their tweeners.
class MyTweenerActor : public WorldObjectAnimation {
public:
    static constexpr float kFromTweener = -1;

    void Actor() override;
    /// Moves to the origin of `pivot` and plays there.
    void PlayAt(SceneObject& pivot);
    void OnFirstFrame() override;

    bool IsPublicObj = false;  ///< Shared: others place and play it.
    // Those below its object when left empty.
    std::vector<Tweener*> Tweeners;
    std::vector<SpriteRenderer*> Images;
    float RepeatTime = kFromTweener;
    float Size = 1;
    /// What copies of a shared effect are made from.
    const Prefab* m_Template = nullptr;

private:
    Routine Co_Run() override;
    void Finish() override;
};

/// Plays a registered effect at its object.
class EffectActpr : public WorldObjectAnimation {
public:
    bool IsPlay() const override { return AnimationActor && AnimationActor->IsPlay(); }
    void OnFirstFrame() override;
    void Actor() override;

    std::string EffectName;
    SceneObject* Pivot = nullptr;  ///< Where it plays; its own object when not set.
    MyTweenerActor* AnimationActor = nullptr;

private:
    Routine Co_Run() override { co_return; }
};

}  // namespace crumbtrail
