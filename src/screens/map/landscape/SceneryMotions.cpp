/*
 * Gives scenery its movement by the names that map plans use. AddSceneryMotion looks a name up in
 * kMotions and runs a function that adds ready-tuned components to the body. Functions that return
 * an actor have it listed with the animation manager; those that return null set up components
 * that are not listed there. AddSceneryEffects makes the effect objects of kEffects, whose names
 * the floating, smoking and firework motions refer to.
 */
#include "screens/map/landscape/SceneryMotions.h"

#include <fmt/core.h>

#include "foundation/common/DataError.h"
#include "foundation/decor/AnimationManager.h"
#include "foundation/decor/Decorations.h"
#include "foundation/decor/EffectActors.h"
#include "foundation/decor/MotionActors.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tweener.h"
#include "screens/map/MapDecorations.h"

namespace crumbtrail {
namespace {

/// A picture that grows, rises and fades.
struct EffectLook {
    const char* picture;
    // The image starts at scale 0.3 and ends at endScale, while it moves up by rise. A positive z
    // puts it behind its effect object and a negative one in front.
    float seconds, endScale, rise, z;
};

void BuildEffect(SceneObject& effect, const EffectLook& look) {
    SceneObject& image = effect.AddChild("Image");
    image.SetLocalZ(look.z);
    // Hidden until it is played.
    image.Add<SpriteRenderer>(look.picture).SetEnabled(false);
    image.Add<ScaleTweener>(Vec2{0.3f}, Vec2{look.endScale}, look.seconds).m_Ease = Ease::OutCubic;
    image.Add<PositionTweener>(Vec2{0}, Vec2{0, look.rise}, look.seconds);
    // The quadratic ease keeps the picture nearly opaque at first: halfway through it has lost
    // about a quarter of its alpha.
    image.Add<AlphaTweener>(1, 0, look.seconds).m_Ease = Ease::InQuad;
    effect.Add<MyTweenerActor>().IsPublicObj = true;
}

// The names are looked up as text, so renaming an entry means changing the EffectName that refers
// to it. The ripple spreads in place behind its object, while smoke and firework rise in front.
const Prefab kEffects[] = {
    {"Ripple",
     [](SceneObject& effect) {
         BuildEffect(effect, {"map_ripple", 1, 1.2f, 0, 5e-5f});
     }},
    {"Smoke",
     [](SceneObject& effect) {
         BuildEffect(effect, {"map_smoke", 2.2f, 1.3f, 70, -5e-5f});
     }},
    {"Firework",
     [](SceneObject& effect) {
         BuildEffect(effect, {"map_firework", 1.6f, 1.2f, 24, -0.5f});
     }},
};

// Each of these returns the actor that the animation manager may play, if there is one.

WorldObjectAnimation* Squash(SceneObject& body) {
    Spring& spring = body.Add<Spring>();
    spring.MinScale = 0.93f;
    spring.RepeatTime = 0.45f;
    spring.DelayTime = 0.8f;
    return &spring;
}

// Puts two actors on one body but returns just the Jump, so the Spring is not listed with the
// manager.
WorldObjectAnimation* Hop(SceneObject& body) {
    Spring& spring = body.Add<Spring>();
    spring.MinScale = 0.8f;
    spring.RepeatTime = 0.1f;
    spring.IsCantLoop = true;
    Jump& jump = body.Add<Jump>();
    jump.UpMove = jump.DownMove = 22;
    jump.RepeatTime = 0.28f;
    jump.DelayTime = 0.9f;
    return &jump;
}

WorldObjectAnimation* Float(SceneObject& body) {
    Dounce& dounce = body.Add<Dounce>();
    // Must match an entry of kEffects.
    dounce.EffectName = "Ripple";
    dounce.RandomStartDelay = true;
    return &dounce;
}

WorldObjectAnimation* Turn(SceneObject& body) {
    Reverse& reverse = body.Add<Reverse>();
    reverse.RepeatTime = 0.2f;
    reverse.DelayTime = 3;
    return &reverse;
}

WorldObjectAnimation* Sway(SceneObject& body) {
    Rocking& rocking = body.Add<Rocking>();
    rocking.RotateZ_Max = 3;
    rocking.RotateZ_Min = -3;
    return &rocking;
}

// The effect must be a name in kEffects; the caller in kMotions passes literals.
WorldObjectAnimation* Emit(SceneObject& body, const char* effect) {
    EffectActpr& actor = body.Add<EffectActpr>();
    actor.EffectName = effect;
    return &actor;
}

// Swings the alpha between 0.35 and 1. The actor is set to loop and null is returned, so the
// manager does not list it.
WorldObjectAnimation* Glow(SceneObject& body) {
    body.Add<AlphaTweener>(0.35f, 1, 0.9f, Tweener::Style::PingPong).m_Ease = Ease::InOutSine;
    body.Add<MyTweenerActor>().IsLoop = true;
    return nullptr;
}

// Adds an animator with an idle state and a looping one. The selecter is given the looping state
// by name, so both uses of "Moving" must agree.
void Repeat(SceneObject& body, AnimationClip clip) {
    Animator& animator = body.Add<Animator>().AddState("Still").AddState("Moving", clip.Looping());
    body.Add<WorldMapAnimSelecter>(animator, "Moving");
}

WorldObjectAnimation* Spin(SceneObject& body) {
    // One full turn at an even pace ends at the angle where it began, so the loop shows no jolt.
    Repeat(body, AnimationClip(9).Rotation(body, {{0, 0}, {9, -360, Ease::Linear}}));
    return nullptr;
}

WorldObjectAnimation* Puff(SceneObject& body) {
    body.AddChild("Spores", {0, 50})
        .Add<ParticleSystem>(ParticleSettings{.frames = {"map_spore"},
                                              .burst = 8,
                                              .lifetime = {1.2f, 2},
                                              .direction = {40, 140},
                                              .speed = {40, 90},
                                              .drag = 0.8f});
    csEffPlant& plant = body.Add<csEffPlant>();
    // The plant is pressed down to 0.82 at 0.6 s, lets its spores go at 0.65 s as it springs back,
    // is upright at 1.4 s and rests until 3.5 s. The callback holds a reference to the component,
    // which must therefore live as long as the clip.
    Repeat(body, AnimationClip(3.5f)
                     .ScaleY(body, {{0, 1}, {0.6f, 0.82f}, {1.4f, 1, Ease::OutElastic}})
                     .At(0.65f, [&plant] { plant.playEff(); }));
    return nullptr;
}

WorldObjectAnimation* Drift(SceneObject& body) {
    csLotusAnim& leaf = body.Add<csLotusAnim>();
    leaf.minMoveRange = 3;
    leaf.maxMoveRange = 7;
    leaf.minTime = 2;
    leaf.maxTime = 3.5f;
    return nullptr;
}

WorldObjectAnimation* Bubble(SceneObject& body) {
    csEffLava& lava = body.Add<csEffLava>();
    lava.minDelay = 0.5f;
    lava.minSize = 0.6f;
    lava.bubbleScale = 1.7f;
    lava.maxTime = 1.8f;
    const auto add = [&body](const char* picture, Vec2 place) {
        SceneObject& object = body.AddChild(picture, place);
        object.Add<SpriteRenderer>(picture).m_Depth = 1;
        return &object;
    };
    // Each place gets a drop and a bubble, added in step, so the same index in both lists means
    // the same place.
    for (const Vec2 place : {Vec2{-70, 8}, Vec2{55, -18}, Vec2{10, 28}, Vec2{-15, -28}}) {
        lava.LavaUps.push_back(add("map_lava_drop", place));
        lava.LavaBubbles.push_back(add("map_lava_bubble", place));
    }
    return nullptr;
}

// The function adds the components and returns the actor to be listed, or null if there is none to
// list.
struct Motion {
    std::string_view name;
    WorldObjectAnimation* (*addTo)(SceneObject&);
};

// The names are compared exactly, including case, with the motion text of the plans, so renaming
// one breaks the plans that use it.
constexpr Motion kMotions[] = {
    {"squash", Squash},
    {"hop", Hop},
    {"float", Float},
    {"turn", Turn},
    {"sway", Sway},
    {"glow", Glow},
    {"spin", Spin},
    {"puff", Puff},
    {"drift", Drift},
    {"bubble", Bubble},
    {"smoke", [](SceneObject& body) { return Emit(body, "Smoke"); }},
    {"firework", [](SceneObject& body) { return Emit(body, "Firework"); }},
};

}  // namespace

void AddSceneryEffects(SceneObject& parent, AnimationManager& animations) {
    for (const Prefab& effect : kEffects) {
        MyTweenerActor* actor = effect.Instantiate(parent).Get<MyTweenerActor>();
        // Points into kEffects, which has static storage, so the pointer stays valid as long as
        // the program runs.
        actor->m_Template = &effect;
        animations.EarlyEffectActors.push_back(actor);
    }
}

void AddSceneryMotion(SceneObject& body, std::string_view motion, AnimationManager& animations) {
    for (const Motion& known : kMotions) {
        if (known.name != motion) continue;
        if (WorldObjectAnimation* actor = known.addTo(body)) animations.AnimationObjs.push_back(actor);
        return;
    }
    // A misspelt name in a plan stops the building with an error instead of leaving a still
    // picture. An empty name would end here too, so AddScenery asks for a motion only when one is
    // given.
    throw DataError(fmt::format("the map has no motion \"{}\"", motion));
}

}  // namespace crumbtrail
