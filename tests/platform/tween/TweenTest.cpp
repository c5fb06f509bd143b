/*
 * Plays tweens, sequences, curves, animators and tweeners on a simulated clock, and compares
 * positions at chosen moments with values worked out by hand. Callbacks leave their name and frame
 * number in a shared list, so one comparison checks which of them ran, when and in what order. The
 * clock runs at 60 frames a second: an end at 0.5 seconds is noted as frame 30.
 */
#include <gmock/gmock.h>

#include "platform/tween/Animator.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    float X() const { return m_Object.LocalPosition().x; }
    // Linear, so that the expected position is simply the elapsed share of the way.
    Tween Slide(float to, float seconds) {
        return TweenLocalMoveX(m_Object, to, seconds).SetEase(Ease::Linear);
    }
    Action Note(const std::string& what) {
        return [this, what] { m_Notes.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }

    SceneObject& m_Object = Root().AddChild("Object");
    std::vector<std::string> m_Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndCompletesWhileInactive) {
    // The start is read at 0.5 s, after the object has moved to 10. At 1 s half the time is gone,
    // and easing out has covered 0.75 of the way: 10 + 0.75 * 10 = 17.5. The end is at 1.5 s,
    // frame 90.
    TweenLocalMoveX(m_Object, 20, 1).SetDelay(0.5f).OnComplete(Note("done"));
    Wait(0.25f);
    m_Object.SetLocalXY({10, 0});
    m_Object.SetActive(false);
    Wait(0.75f);
    EXPECT_NEAR(X(), 17.5, 1e-3);
    Wait(1);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(m_Notes, ElementsAre("done@90"));
}

TEST_F(TweenTest, RelativeMovesAddUpAndSpeedSetsTheDuration) {
    Slide(3, 0.5f).SetRelative();
    // With SetSpeedBased the 12 is units per second, so 6 units take 0.5 s. Both moves act on the
    // same x at once: 3 - 6 = -3.
    Slide(-6, 12).SetRelative().SetSpeedBased().OnComplete(Note("done"));
    Wait(1);
    EXPECT_NEAR(X(), -3, 1e-4);
    EXPECT_THAT(m_Notes, ElementsAre("done@30"));
}

TEST_F(TweenTest, RotationGoesTheShortWayUnlessRelative) {
    // 350 is the same angle as -10, so the short way to 10 is 20 degrees forward, and a quarter of
    // it ends at -5.
    m_Object.SetLocalRotation(350);
    TweenRotation(m_Object, 10, 1).SetEase(Ease::Linear);
    Wait(0.25f);
    EXPECT_NEAR(m_Object.LocalRotation(), -5, 1e-3);
    Wait(1);
    TweenRotation(m_Object, 360, 0.5f).SetRelative();
    Wait(1);
    EXPECT_NEAR(m_Object.LocalRotation(), 370, 1e-2);
}

TEST_F(TweenTest, ASequencePlacesItsPartsOnOneTimeLine) {
    // Join starts with the part before it, at 0, while Append waits for the longest part, which
    // ends at 1 s. The interval lasts to 1.5 s, and the two Yoyo loops go from 10 to 4 by 1.75 s
    // and back by 2 s, frame 120.
    Sequence(m_Object)
        .Append(Slide(10, 0.5f).OnComplete(Note("out")))
        .Join(TweenScale(m_Object, 2, 1).OnComplete(Note("grown")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("rested"))
        .Append(Slide(4, 0.25f).SetLoops(2, LoopStyle::Yoyo))
        .InsertCallback(0.1f, Note("early"))
        .OnComplete(Note("done"));
    Wait(1.75f);
    EXPECT_NEAR(X(), 4, 1e-3);
    Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(m_Notes, ElementsAre("early@6", "out@30", "grown@60", "rested@90", "done@120"));
}

TEST_F(TweenTest, LoopingSequencesRestartOrRunBackwards) {
    // One pass takes 1 s, so 1.25 s is a quarter into the second. Restart is then halfway to 10,
    // at 5. Yoyo runs backwards and stands where the first pass was at 0.75 s, halfway from 10 to
    // 30.
    for (const auto& [style, atQuarter, atEnd] :
         {std::tuple{LoopStyle::Restart, 5.f, 30.f}, std::tuple{LoopStyle::Yoyo, 20.f, 0.f}}) {
        m_Object.SetLocalXY({0, 0});
        Sequence(m_Object).Append(Slide(10, 0.5f)).Append(Slide(30, 0.5f)).SetLoops(2, style);
        Wait(1.25f);
        EXPECT_NEAR(X(), atQuarter, 1e-2);
        Wait(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, ALongFrameSkipsNoCallback) {
    Sequence(m_Object)
        .AppendCallback(Note("tick"))
        .AppendInterval(0.02f)
        .SetLoops(3)
        .OnComplete(Note("done"));
    // Three loops of 0.02 s fit into this one frame, and each must still raise its tick before the
    // end is reported.
    m_Runtime->Step(0.1f);
    EXPECT_THAT(m_Notes, ElementsAre("tick@1", "tick@1", "tick@1", "done@1"));
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverComplete) {
    SceneObject& child = m_Object.AddChild("Child");
    SceneObject& doomed = Root().AddChild("Doomed");
    // Only the address serves as the group's key; the value is not used.
    const int group = 0;
    Slide(1, 1).OnComplete(Note("by target"));
    TweenScale(child, 2, 1).SetGroup(&group).OnComplete(Note("by group"));
    TweenScale(doomed, 2, 1).OnComplete(Note("destroyed"));
    // Belongs to child although its parts move other objects. Killing the tweens of m_Object must
    // not reach the part inside, and the loss of doomed must not stop the rest.
    Sequence(child)
        .Append(TweenAlpha(doomed, 0, 1))
        .Join(TweenAlpha(m_Object, 0, 1))
        .OnComplete(Note("spared"));
    Sequence suicide(child);
    // Both callbacks are due at the same moment, so the kill has to take effect in the middle of a
    // frame.
    suicide.InsertCallback(0.5f, [&] { suicide.Kill(); }).InsertCallback(0.5f, Note("after its own kill"));
    Step();

    KillTweens(m_Object);
    KillTweenGroup(&group);
    doomed.Destroy();
    Wait(2);
    EXPECT_THAT(m_Notes, ElementsAre("spared@60"));
    EXPECT_EQ(m_Object.Alpha(), 0);
}

TEST_F(TweenTest, EveryEaseIsContinuousFromZeroToOne) {
    // Eases from Ease::Step onwards are left out, so one added before it must not jump by more
    // than 0.02 in a thousandth of its time.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease{ease}, i / 1000.f), Eased(Ease{ease}, (i + 1) / 1000.f), 0.02)
                << ease << " at " << i;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 1e-3);
}

TEST_F(TweenTest, ACurvePassesThroughItsKeysWithoutOvershoot) {
    // The keys are given out of order on purpose. The steep rise to 9 followed by a nearly flat
    // stretch is where a plain smooth curve would swing above 9 and fall back.
    const Curve curve{{1, 10}, {0, 0}, {0.1f, 9}, {0.9f, 9.5f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 9);
    EXPECT_EQ(curve.Evaluate(2), 10);
    for (int i = 0; i < 100; ++i) ASSERT_LE(curve.Evaluate(i / 100.f), curve.Evaluate((i + 1) / 100.f)) << i;
}

TEST_F(TweenTest, AnAnimatorFollowsParametersRaisesEventsAndResetsWhenDeactivated) {
    Animator& animator = m_Object.Add<Animator>();
    animator.AddState("open", AnimationClip(0.5f).X(m_Object, {{0, -8}, {0.5f, 0}}))
        .AddState("idle", AnimationClip(0.25f).Looping().At(0.25f, Note("beat")))
        .AddState("close", AnimationClip(0.5f)
                               .X(m_Object, {{0, 0}, {0.5f, 8, Ease::Linear}})
                               .At(0.5f, [this] { m_Object.SetActive(false); })
                               .At(0.5f, Note("after deactivation")))
        .AddTransition(Animator::kAnyState, "close", "CLOSE")
        .AddTransitionAtEnd("open", "idle");
    // "open" ends at frame 30 and "idle" beats every 15 frames, at 45 and 60. Frame 65 interrupts
    // it before the beat at 75.
    Step(65);
    animator.SetBool("CLOSE", true);
    Step(15);
    EXPECT_NEAR(X(), 4, 1e-3);
    Wait(1);
    EXPECT_THAT(m_Notes, ElementsAre("beat@45", "beat@60"));

    m_Object.SetActive(true);
    // No frame has passed since the activation, so the reset and the first pose must be applied at
    // once.
    EXPECT_EQ(X(), -8);
    EXPECT_EQ(animator.State(), "open");
    EXPECT_FALSE(animator.GetBool("CLOSE"));
}

TEST_F(TweenTest, ATweenerSwingsOrDisablesItselfAtItsEnd) {
    m_Object.Add<PositionTweener>(Vec2{0}, Vec2{8, 0}, 1, Tweener::Style::PingPong);
    Tweener& fade = m_Object.Add<AlphaTweener>(1, 0, 0.5f);
    // The swing has turned at 1 s and is a quarter of the way back: 8 - 2 = 6.
    Wait(1.25f);
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_FALSE(fade.IsEnabled());
    EXPECT_EQ(m_Object.Alpha(), 0);
}

}  // namespace
}  // namespace crumbtrail
