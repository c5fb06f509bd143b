#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class MyTweenerActor;
class WorldObjectAnimation;

/// Keeps the world map alive: every so often it plays one idle actor near the world camera.
class AnimationManager : public Component {
public:
    static inline SceneStatic<AnimationManager*> Instance;
    /// The shared effects, by the names of their objects.
    static inline SceneStatic<std::map<std::string, MyTweenerActor*>> EffectActors;

    /// The shared effect of that name or, for a `user` that loops, a copy below it. Null for an unknown name.
    static MyTweenerActor* EffectFor(const std::string& name, const WorldObjectAnimation& user);

    /// Registers the effects and chooses the actors that loop.
    void Init();
    /// Starts the picking, which goes on for the rest of the scene.
    void OnPlay();

    void OnCreate() override;

    std::vector<WorldObjectAnimation*> AnimationObjs;
    std::vector<MyTweenerActor*> EarlyEffectActors;
    float NestActorDelayTime = 0.5f;
    bool RandomLoop = false;
    int LoopPercent = 3;  ///< In ninths.

private:
    Routine Co_Pick();
    /// Fills `m_Near`, which is kept so that picking takes no memory.
    const std::vector<WorldObjectAnimation*>& NearActors();

    std::vector<WorldObjectAnimation*> m_Near;
};

}  // namespace crumbtrail
