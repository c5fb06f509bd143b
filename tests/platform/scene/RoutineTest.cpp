/*
 * Runs coroutines owned by a component and checks when they go on and what ends them. Each routine
 * leaves notes stamped with the frame number, so one list shows both the order and the timing, and
 * a note that is absent shows where a routine was stopped. The expected numbers follow from 60
 * frames a second.
 */
#include <gmock/gmock.h>

#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;

class RoutineTest : public SceneTest {
protected:
    void Note(const std::string& what) { m_Notes.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    Routine Inner(float seconds) {
        Note("inner");
        co_await Seconds{seconds};
    }

    Routine EveryWait() {
        Note("start");
        co_await NextFrame{};
        co_await Inner(0.1f);
        Note("outer");
        co_await EndOfFrame{};
        Note("end of frame");
        co_await NextFixedStep{};
        Note("fixed");
    }

    // Goes on once the other routine has ended; if that never happens, its note never appears.
    Routine Follow(RoutineHandle other) {
        co_await other;
        Note("followed");
    }

    // Switching the owner on again does not save the routine. It runs on to its next wait and ends
    // there, before Inner has written its note.
    Routine SwitchOwnerOff() {
        co_await NextFrame{};
        m_Object.SetActive(false);
        m_Object.SetActive(true);
        Note("to its next wait");
        co_await Inner(0);
        Note("never");
    }

    Routine WaitInRealTime() {
        co_await RealSeconds{0.1f};
        Note("real");
    }

    SceneObject& m_Object = Root().AddChild("Owner");
    // Initialised from m_Object, which must therefore be declared first.
    Component& m_Owner = m_Object.Add<Component>();
    std::vector<std::string> m_Notes;
};

TEST_F(RoutineTest, RunsAtOnceAndGoesOnAfterEachKindOfWait) {
    const RoutineHandle handle = m_Owner.StartRoutine(EveryWait());
    m_Owner.StartRoutine(Follow(handle));
    Step(20);
    EXPECT_THAT(m_Notes,
                ElementsAre("start@0", "inner@1", "outer@7", "end of frame@7", "fixed@8", "followed@8"));
    EXPECT_FALSE(m_Owner.HasRoutines());
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsComponent) {
    const RoutineHandle handle = m_Owner.StartRoutine(EveryWait());
    // With just the component disabled, the routine goes on and reaches "inner".
    m_Owner.SetEnabled(false);
    Step(2);
    m_Object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // An inactive object starts nothing, so there is no second "start" among the notes.
    EXPECT_FALSE(m_Owner.StartRoutine(EveryWait()).IsRunning());
    m_Object.SetActive(true);
    Step(20);
    EXPECT_THAT(m_Notes, ElementsAre("start@0", "inner@1"));
}

TEST_F(RoutineTest, ThatDeactivatesItsOwnerEndsAtItsNextWait) {
    m_Owner.StartRoutine(SwitchOwnerOff());
    Step(5);
    EXPECT_THAT(m_Notes, ElementsAre("to its next wait@1"));
}

TEST_F(RoutineTest, RealTimeGoesOnWhileGameTimeStands) {
    Time::SetScale(0);
    // Game time stands still, so Inner never finishes and "followed" is not noted. The real wait
    // of 0.1 s ends at frame 6.
    m_Owner.StartRoutine(Follow(m_Owner.StartRoutine(Inner(0.05f))));
    m_Owner.StartRoutine(WaitInRealTime());
    Step(30);
    EXPECT_THAT(m_Notes, ElementsAre("inner@0", "real@6"));
}

TEST_F(RoutineTest, DelayedCallsOutliveDeactivationButNotCancellingOrDestruction) {
    m_Owner.CallLater("Kept", 0.05f, [this] { Note("kept"); });
    m_Owner.CallLater("Dropped", 0.05f, [this] { Note("dropped"); });
    m_Owner.CallLater("Late", 1, [this] { Note("late"); });
    m_Owner.CancelCalls("Dropped");
    // The call due after 0.05 s, or 3 frames, still comes while the object is inactive. The one
    // due after a second is lost when the object is destroyed after 5 frames.
    m_Object.SetActive(false);
    Step(5);
    m_Object.Destroy();
    Wait(2);
    EXPECT_THAT(m_Notes, ElementsAre("kept@3"));
}

}  // namespace
}  // namespace crumbtrail
