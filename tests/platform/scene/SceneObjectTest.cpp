/*
 * Checks the life of scene objects: the order of component hooks, destruction, new parents,
 * cameras, scene changes and the pace of the frame loop, and at the end how events treat handlers
 * that come and go. Witness components write each hook they receive into a list shared by the
 * test. A test lets frames pass with Step and takes the list, so each check sees the hooks since
 * the previous one.
 */
#include <chrono>
#include <ctime>

#include <gmock/gmock.h>

#include "platform/scene/SceneStatic.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Notes& notes) : m_Notes(notes) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { m_Notes.push_back(Object().Name() + " " + hook); }

    Notes& m_Notes;
};

/// A base, so that the notes outlive the scene.
struct WithNotes {
    // Leaves the list empty, so the next check starts afresh.
    Notes Take() { return std::exchange(m_Notes, {}); }
    Notes m_Notes;
};

// Bases are destroyed in the reverse of the order written here. WithNotes has to stand first,
// because witnesses still write through their reference when SceneTest takes the scene down.
class SceneObjectTest : protected WithNotes, public SceneTest {};

/// Ends the frame loop after so many frames.
class Quitter : public Component {
public:
    explicit Quitter(int frames) : m_Left(frames) {}

    // The count must start at 1 or more, since a count of 0 would step past zero and not end the
    // loop.
    void OnFrame() override {
        if (--m_Left == 0) Runtime::Current().Quit();
    }

private:
    int m_Left;
};

// Measures the processor time of the calling thread alone, which does not grow while the thread
// sleeps.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(SceneObjectTest, HooksFollowActivityThroughTheHierarchy) {
    SceneObject* late = nullptr;
    SceneObject& parent = Root().BuildChild("a", [&](SceneObject& a) {
        a.Add<Witness>(m_Notes);
        a.AddChild("b").Add<Witness>(m_Notes);
        late = &a.AddChild("c");
        late->Add<Witness>(m_Notes);
        late->SetActive(false);
        // Hooks are held back until the builder returns, so a component can rely on its siblings
        // and children being there when it is created.
        EXPECT_THAT(m_Notes, ElementsAre());
    });
    // Both objects are created before either is enabled. Nothing comes from "c", which was
    // switched off before it was ever active.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a first", "b first", "a frame", "b frame"));

    parent.SetActive(false);
    // Under an inactive parent this has no effect yet; "c" is created when the parent comes back.
    // By then "a" and "b" are enabled again but get no second "create" or "first".
    late->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable"));
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("c create", "a enable", "b enable", "c enable", "c first", "a frame",
                                    "b frame", "c frame"));
}

TEST_F(SceneObjectTest, IsDestroyedAtTheEndOfTheFrameWithItsChildren) {
    SceneObject& parent = Root().AddChild("a");
    SceneObject& child = parent.AddChild("b");
    child.Add<Witness>(m_Notes);
    Step();
    Take();
    parent.Destroy();
    // The child is marked twice, by itself and through its parent, but must be destroyed once. It
    // still gets its frame, because destruction waits for the end of it.
    child.Destroy();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("b frame", "b disable", "b destroy"));
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(SceneObjectTest, KeepsItsPlaceInTheWorldUnderANewParent) {
    SceneObject& parent = Root().AddChild("parent");
    parent.SetLocalPosition({10, 0, -1});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(90);
    SceneObject& child = Root().AddChild("child", {10, 4});

    child.SetParent(parent);
    // The child is (0, 4) away from its parent. Undoing the turn of 90 degrees gives (4, 0),
    // undoing the scale of 2 gives (2, 0), and the depth is 0 - (-1) = 1.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 1)), 1e-5);
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 4, 0)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec2(0.5));
    EXPECT_EQ(child.Rotation(), 0);
}

TEST_F(SceneObjectTest, CamerasConvertBetweenEachOthersWorlds) {
    const Camera& board = Root().AddChild("Board", {1, 2}).Add<Camera>(0, 100);
    const Camera& interface = Root().AddChild("Interface").Add<Camera>(1);
    // The point is 6.4 above the board's camera, at 100 screen units each, hence 640. The
    // interface camera takes 640 screen units as 1 of its own.
    const Vec2 screen = board.WorldToScreen({1, 8.4f, 0});
    EXPECT_LT(glm::distance(screen, Vec2(0, 640)), 1e-3);
    EXPECT_LT(glm::distance(interface.ScreenToWorld(screen), Vec3(0, 1, 0)), 1e-5);
}

SceneStatic<int> g_Count{7};

TEST_F(SceneObjectTest, ASceneChangeWaitsForTheEndOfTheFrameAndLeavesOnlyWhatIsKept) {
    m_Runtime->AddScene("next", [this](SceneObject& root) { root.AddChild("new").Add<Witness>(m_Notes); });
    Witness& old = Root().AddChild("old").Add<Witness>(m_Notes);
    Root().AddChild("kept").Add<Witness>(m_Notes).Object().KeepAcrossScenes();
    // Lasts ten seconds, so it is still under way when the scene changes and has to be ended by
    // it.
    const Tween tween = TweenScale(old.Object(), 2, 10);
    g_Count = 1;
    Step();
    Take();

    old.CallLater("Leave", 0, [this] {
        m_Runtime->LoadScene("next");
        m_Notes.push_back("asked");
    });
    // The first step finishes the old scene's frame and the second is the new scene's first.
    // "asked" comes before "old disable", so LoadScene returns with the old scene intact, and the
    // kept object gets no hook but its frames.
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("old frame", "kept frame", "asked", "old disable", "old destroy",
                                    "new create", "new enable", "new first", "kept frame", "new frame"));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(*g_Count, 7);
}

TEST_F(SceneObjectTest, TheFrameLoopKeepsSixtyFramesASecondAndSleepsBetweenThem) {
    // Thirty frames have 29 gaps between them, so the loop must take at least 29 / 60 s, about
    // 0.48 s, less a millisecond of tolerance.
    constexpr int kFrames = 30;
    Root().AddChild("Quitter").Add<Quitter>(kFrames);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    m_Runtime->Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double busy = ThreadSeconds() - cpuStart;

    // Never faster than the beat, whatever the display does; a busy machine may only make it slower.
    EXPECT_GE(seconds, (kFrames - 1) / 60.0 - 1e-3);
    // An empty scene costs next to nothing, so the time between frames is slept, not spun. Spinning would
    // use the whole of it.
    EXPECT_LT(busy, 0.5 * seconds);
}

TEST(EventTest, HandlersMayJoinAndLeaveWhileItIsRaised) {
    Event<int> event;
    Notes notes;
    // These serve as keys by their addresses; their equal values do not matter.
    const int first = 0, second = 0;
    event.Join(&first, [&](int) {
        event.Leave(&first);
        event.Leave(&second);
        // A handler that joins during a raise is first called at the next one, so 1 never reaches
        // it. The second handler is gone before its turn and is not called at all.
        event.Join([&](int value) { notes.push_back("late " + std::to_string(value)); });
        notes.push_back("first");
    });
    event.Join(&second, [&](int) { notes.push_back("second"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(notes, ElementsAre("first", "late 2"));
}

}  // namespace
}  // namespace crumbtrail
