/*
 * Sends pointer events to overlapping colliders on two canvases, a board and an interface in front
 * of it, and checks which collider is hit and which events it raises. Box makes a collider whose
 * press, release and click are noted by name, so a test can compare the whole sequence at its end.
 * NameAt asks for the collider at a point without sending any event.
 */
#include <gmock/gmock.h>

#include "platform/scene/UiPanel.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;

class PointerTest : public SceneTest {
protected:
    Collider& Box(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size = {100, 100}) {
        Collider& box = parent.AddChild(name, centre).Add<Collider>(size);
        box.m_Pressed.Join(Note("press " + name));
        box.m_Released.Join(Note("release " + name));
        box.m_Clicked.Join(Note("click " + name));
        return box;
    }

    // The text is copied into the handler because the handler runs long after the string passed in
    // is gone.
    Event<const PointerEvent&>::Handler Note(const std::string& what) {
        return [this, what](const PointerEvent&) { m_Notes.push_back(what); };
    }

    static std::string NameAt(Vec2 position) {
        const Collider* hit = Input::Current().ColliderAt(position);
        return hit ? hit->Object().Name() : "nothing";
    }

    SceneObject& m_Board = AddCanvas(0);
    SceneObject& m_Interface = AddCanvas(1);
    std::vector<std::string> m_Notes;
};

TEST_F(PointerTest, TheFrontMostColliderGoesByCameraThenPanelThenZ) {
    Box(m_Board, "near", {0, 0}).Object().SetLocalZ(-1);
    Box(m_Board, "far", {0, 0});
    EXPECT_EQ(NameAt({0, 0}), "near");
    // The panel's area ends at x = 10. At 0 the panel beats the widget although the widget has the
    // nearer z, and at 20 the panel is clipped away and the widget is hit.
    Box(m_Interface, "panel", {0, 0}).Object().Add<UiPanel>(2, Rect{{-50, -50}, {10, 50}});
    Box(m_Interface, "widget", {0, 0}).Object().SetLocalZ(-5);
    EXPECT_EQ(NameAt({0, 0}), "panel");
    EXPECT_EQ(NameAt({20, 0}), "widget");
    // With its camera off, nothing on the interface can be hit.
    m_Interface.SeenBy()->SetEnabled(false);
    EXPECT_EQ(NameAt({0, 0}), "near");
}

TEST_F(PointerTest, HolesAndOwnCameraShieldsLetThePointerThroughToTheBoard) {
    Box(m_Board, "piece", {0, 0}, {300, 100});
    Box(m_Interface, "button", {100, 0}, {100, 300});
    Collider& cover = Box(m_Interface, "cover", {0, 0}, kPortraitScreen);
    cover.m_Holes = {Rect::Around({0, 0}, {50, 50})};
    EXPECT_EQ(NameAt({0, 0}), "piece");
    EXPECT_EQ(NameAt({100, 0}), "cover");
    // The cover still keeps the pointer from the button on its own canvas but lets it through to
    // the board. At (100, 100) the board has nothing, as the piece reaches up to 50, so the cover
    // itself is hit.
    cover.m_ShieldsOwnCameraOnly = true;
    EXPECT_EQ(NameAt({100, 0}), "piece");
    EXPECT_EQ(NameAt({100, 100}), "cover");
}

TEST_F(PointerTest, AFastDragEntersAllOnItsPathAndIsReleasedWhereItBegan) {
    Box(m_Board, "a", {0, 0});
    Box(m_Board, "b", {100, 0}).m_Entered.Join(Note("enter b"));
    Box(m_Board, "c", {200, 0}).m_Entered.Join(Note("enter c"));
    // The pointer crosses b without stopping there. The release goes to a, where the press began,
    // and makes no click since the pointer is over c.
    DragPointer({0, 0}, {200, 0});
    Click({200, 0});
    Click({200, 0}, PointerButton::Right);
    EXPECT_THAT(m_Notes,
                ElementsAre("press a", "enter b", "enter c", "release a", "press c", "release c", "click c"));
}

TEST_F(PointerTest, MinimisingOrDestructionEndsAPressWithoutAClick) {
    Collider& box = Box(m_Board, "a", {0, 0});
    Press({0, 0});
    // The pause releases the press at once, so the later Release finds nothing to end.
    Send({InputEvent::Type::Pause});
    const double pausedAt = Time::Now();
    Step(10);
    EXPECT_EQ(Time::Now(), pausedAt);
    Send({InputEvent::Type::Resume});
    Release({0, 0});

    Press({0, 0});
    box.Object().Destroy();
    // The destruction takes effect in this step, and the release after it must not reach the box.
    Step();
    Release({0, 0});
    EXPECT_THAT(m_Notes, ElementsAre("press a", "release a", "press a"));
}

}  // namespace
}  // namespace crumbtrail
