/*
 * Fills the table of shared effects, lets some of the listed actors loop, and then plays one of
 * the others near the camera at intervals. EffectFor finds nothing until Init has filled the
 * table. An actor that loops drives itself, so the picking passes it over.
 */
#include "foundation/decor/AnimationManager.h"

#include <cmath>

#include "foundation/decor/EffectActors.h"
#include "foundation/game/GameManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

constexpr int kLoopChances = 9;
constexpr float kNearDistance = 1.3f;

WorldObjectAnimation& DrawOne(const std::vector<WorldObjectAnimation*>& actors) {
    return *actors[Random::Int(0, static_cast<int>(actors.size()))];
}

/// At most one of an object's actors may loop.
void MakeOneLoop(WorldObjectAnimation& listed) {
    if (listed.IsCantLoop) return;
    std::vector<WorldObjectAnimation*> actors;
    for (const auto& component : listed.Object().Components()) {
        if (auto* actor = dynamic_cast<WorldObjectAnimation*>(component.get())) actors.push_back(actor);
    }
    // The draw includes actors already marked IsCantLoop; SetLoop does nothing on those, so the
    // object may end up with no loop.
    WorldObjectAnimation& chosen = DrawOne(actors);
    chosen.SetLoop(true);
    for (WorldObjectAnimation* actor : actors) actor->IsCantLoop |= actor != &chosen;
}

bool IsSharedEffect(const WorldObjectAnimation& actor) {
    const auto* effect = dynamic_cast<const MyTweenerActor*>(&actor);
    return effect && effect->IsPublicObj;
}

}  // namespace

MyTweenerActor* AnimationManager::EffectFor(const std::string& name, const WorldObjectAnimation& user) {
    const auto found = EffectActors->find(name);
    if (found == EffectActors->end()) return nullptr;
    MyTweenerActor* shared = found->second;
    // A loop would keep the shared effect busy, so a looping user gets its own copy, which needs
    // m_Template to be set.
    return user.IsLoop ? shared->m_Template->Instantiate(user.Object()).Get<MyTweenerActor>() : shared;
}

void AnimationManager::OnCreate() {
    Instance = this;
    Init();
}

void AnimationManager::Init() {
    for (MyTweenerActor* effect : EarlyEffectActors) EffectActors->emplace(effect->Object().Name(), effect);
    if (!RandomLoop) return;
    for (WorldObjectAnimation* actor : AnimationObjs) {
        // The draw gives 0 to 8, so a LoopPercent of 3 passes for 0, 1 and 2, one time in three.
        if (actor && actor->Active() && Random::Int(0, kLoopChances) < LoopPercent) MakeOneLoop(*actor);
    }
}

void AnimationManager::OnPlay() {
    StartRoutine(Co_Pick());
}

Routine AnimationManager::Co_Pick() {
    while (true) {
        co_await Seconds{NestActorDelayTime};
        const std::vector<WorldObjectAnimation*>& near = NearActors();
        // Goes back to the wait, so DrawOne never gets an empty list.
        if (near.empty()) continue;
        WorldObjectAnimation& actor = DrawOne(near);
        if (!actor.IsPlay() && actor.Object().IsActiveInScene()) actor.Actor();
    }
}

const std::vector<WorldObjectAnimation*>& AnimationManager::NearActors() {
    const float cameraY = GameManager::Instance->WorldCamera->Object().Position().y;
    m_Near.clear();
    for (WorldObjectAnimation* actor : AnimationObjs) {
        if (!actor || actor->IsLoop) continue;
        // Only height counts: with the camera at 10, an actor at 11.2 is near and one at 11.5 is
        // not.
        if (std::abs(actor->Object().Position().y - cameraY) < kNearDistance && !IsSharedEffect(*actor)) {
            m_Near.push_back(actor);
        }
    }
    return m_Near;
}

}  // namespace crumbtrail
