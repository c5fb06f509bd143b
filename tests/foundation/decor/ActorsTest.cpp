/*
 * Runs the sprite actors inside a live scene and samples position, yaw and enabled flags at chosen
 * moments. An actor is started either directly with Actor() or by an AnimationManager that picks
 * from a list; the test then lets time pass and reads the scene object. Since a moving object is
 * being sampled, each waiting time belongs to the value checked after it, and neither can be
 * changed alone.
 */
#include "foundation/GameFixture.h"
#include "foundation/decor/AnimationManager.h"
#include "foundation/decor/Decorations.h"
#include "foundation/decor/EffectActors.h"
#include "foundation/decor/MotionActors.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tweener.h"

namespace crumbtrail {
namespace {

using ActorsTest = GameFixture;

TEST_F(ActorsTest, AHopLandsWhereItBeganAndOneCutShortIsPutBack) {
    SceneObject& rabbit = Root().AddChild("Rabbit", {5, 20});
    rabbit.Add<Spring>();
    Jump& jump = rabbit.Add<Jump>();
    jump.Actor();
    // At 1.18 s the hop has carried the rabbit 10 above its start, from y 20 to 30.
    Wait(1.18f);
    EXPECT_NEAR(rabbit.LocalPosition().y, 30, 0.1f);
    ASSERT_TRUE(WaitUntil([&] { return !jump.IsPlay(); }));
    // Half a second more after IsPlay turned false, so that any drift after the landing would fail
    // too.
    Wait(0.5f);
    EXPECT_NEAR(rabbit.LocalPosition().y, 20, 1e-3f);

    jump.Actor();
    Wait(0.75f);
    // Cut short in mid-hop. Position and scale are compared exactly below, because they are put
    // back to the values from before the hop and not eased towards them.
    rabbit.SetActive(false);
    Wait(1);
    EXPECT_EQ(rabbit.LocalPosition(), (Vec3{5, 20, 0}));
    EXPECT_EQ(rabbit.LocalScale(), Vec2{1});
    EXPECT_FALSE(jump.IsPlay());

    // One kept at the origin has no place to go back to, and stops where it was cut short.
    SceneObject& duck = Root().AddChild("Duck");
    Dounce& bob = duck.Add<Dounce>();
    bob.Actor();
    Wait(1.6f);
    duck.SetActive(false);
    Wait(1);
    EXPECT_LT(duck.LocalPosition().y, -1);
    EXPECT_FALSE(bob.IsPlay());
}

TEST_F(ActorsTest, TheManagerPlaysOnlyActorsNearTheCamera) {
    StartGame();
    Reverse& near = Root().AddChild("Near", {0, 1.2f}).Add<Reverse>();
    Reverse& far = Root().AddChild("Far", {0, -1.4f}).Add<Reverse>();
    AnimationManager& manager = Root().AddChild("Manager").Add<AnimationManager>();
    // The far actor and a null entry come before the near one, so the manager has to pass over
    // both to reach it.
    manager.AnimationObjs = {&far, nullptr, &near};
    manager.OnPlay();
    for (const float yaw : {180.f, 0.f, 180.f, 0.f}) {
        ASSERT_TRUE(WaitUntil([&] { return near.IsPlay(); }, 0.6f));
        Wait(0.3f);
        // Each play adds half a turn, so yaw alternates between 180 and 0. Taking the absolute
        // value modulo 360 makes the direction and number of turns irrelevant: -180 and 540 both
        // read as 180.
        EXPECT_NEAR(std::fmod(std::abs(near.Object().LocalYaw()), 360.f), yaw, 0.01f);
        EXPECT_EQ(far.Object().LocalYaw(), 0);
    }
}

TEST_F(ActorsTest, ALoopingActorGetsACopyOfTheEffectAndAnotherBorrowsIt) {
    // Static, because m_Template keeps a pointer to this prefab, which must not dangle when the
    // test body ends before the scene is torn down.
    static const Prefab kRipple{"Ripple", [](SceneObject& effect) {
                                    effect.Add<SpriteRenderer>().SetEnabled(false);
                                    effect.Add<AlphaTweener>(1, 0, 0.5f, Tweener::Style::PingPong);
                                    effect.Add<MyTweenerActor>().IsPublicObj = true;
                                }};
    MyTweenerActor& shared = *kRipple.Instantiate(Root()).Get<MyTweenerActor>();
    shared.m_Template = &kRipple;
    AnimationManager& manager = Root().AddChild("Manager").Add<AnimationManager>();
    manager.EarlyEffectActors = {&shared};
    manager.Init();
    EffectActpr& looping = Root().AddChild("Looping").Add<EffectActpr>();
    EffectActpr& single = Root().AddChild("Single").Add<EffectActpr>();
    // Both actors ask for the same effect; IsLoop is the only difference, so it alone decides who
    // gets a copy.
    looping.EffectName = single.EffectName = "Ripple";
    looping.IsLoop = true;
    Step(2);
    // A ping-pong of 0.5 s each way takes 1 s; the expected repeat time lies 0.1 s above that.
    EXPECT_FLOAT_EQ(shared.RepeatTime, 1.1f);
    EXPECT_FALSE(shared.Tweeners[0]->IsEnabled());

    single.Actor();
    EXPECT_EQ(shared.Object().Parent(), &single.Object());
    EXPECT_TRUE(shared.Images[0]->IsEnabled());
    // Outlasts the repeat time of 1.1 s, after which the borrowed effect is dark again while the
    // looping actor plays on.
    Wait(1.3f);
    EXPECT_FALSE(shared.Images[0]->IsEnabled());
    EXPECT_TRUE(looping.IsPlay());
}

TEST_F(ActorsTest, LavaKeepsBubblingAlsoAfterItWasHidden) {
    SceneObject& pool = Root().BuildChild("Pool", [](SceneObject& object) {
        csEffLava& lava = object.Add<csEffLava>();
        lava.LavaUps = {&object.AddChild("Drop")};
        lava.LavaBubbles = {&object.AddChild("Bubble")};
    });
    for (int round = 0; round < 4; ++round) {
        EXPECT_TRUE(WaitUntil([&] { return pool.FindChild("Drop")->IsActive(); }, 2));
        EXPECT_TRUE(WaitUntil([&] { return pool.FindChild("Bubble")->IsActive(); }, 2));
        // Hidden once, after the second round: rounds 0 and 1 show that bubbling repeats, rounds 2
        // and 3 that it resumes.
        if (round != 1) continue;
        pool.SetActive(false);
        pool.SetActive(true);
    }
}

}  // namespace
}  // namespace crumbtrail
