/*
 * Drives buttons, a scroll view, a grid and a text field through simulated pointer, wheel and
 * keyboard input on a canvas. Results are read from the widgets' state and from one counter that
 * button clicks and text submissions share.
 */
#include "platform/draw/Label.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGrid.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

class WidgetTest : public SceneTest {
protected:
    Button& AddButton(SceneObject& parent) {
        return parent.AddChild("Button").Add<Button>(Vec2{200, 100}, [this] { ++m_Clicks; });
    }

    SceneObject& m_Canvas = AddCanvas();
    int m_Clicks = 0;
};

TEST_F(WidgetTest, AButtonSinksAndActsOnlyWhenReleasedOnIt) {
    SceneObject& button = AddButton(m_Canvas).Object();
    DragPointer({0, 0}, {0, 200});
    Wait(0.5f);
    EXPECT_EQ(m_Clicks, 0);

    // The button is 200 wide, so 98 is just inside its edge at 100. The release must count there
    // even though the button has shrunk under the pointer.
    Press({98, 0});
    Wait(0.5f);
    EXPECT_LT(button.LocalScale().x, 1);
    Release({98, 0});
    EXPECT_EQ(m_Clicks, 1);
    button.SetActive(false);
    EXPECT_EQ(button.LocalScale(), Vec2(1));
}

TEST_F(WidgetTest, ADragThatBeginsOnAButtonScrollsGlidesAndStopsAtTheEnd) {
    SceneObject& view = m_Canvas.AddChild("View");
    SceneObject& content = view.AddChild("Content");
    AddButton(content);
    auto& scroll = view.Add<ScrollView>(Vec2{400, 400}, &content);
    // Content of 700 in a view of 400 leaves 300 to scroll, which is where the glide must stop
    // exactly.
    scroll.SetContentHeight(700);

    Press({0, 0});
    for (int frame = 1; frame <= 3; ++frame) MovePointer({0, 40 * frame});
    Release({0, 120});
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_GT(scroll.Offset(), 120);
    Wait(3);
    EXPECT_EQ(content.LocalPosition().y, 300);

    TurnWheel({0, 0}, 1);
    Wait(3);
    EXPECT_NEAR(scroll.Offset(), 160, 3);
    EXPECT_FALSE(scroll.IsMoving());
}

TEST_F(WidgetTest, AnAnchoredGridCentresItsActiveChildren) {
    SceneObject& bar = m_Canvas.AddChild("Bar");
    bar.Add<Anchor>(Anchor::Side::Bottom).SetRelativeOffset({0, 0.1f});
    for (int i = 0; i < 4; ++i) bar.AddChild("Cell").SetActive(i != 1);
    // The inactive child 1 takes no cell. Children 0 and 2 share the first row at x -50 and 50,
    // and child 3 is centred alone in the second, 40 lower.
    const UiGrid& grid = bar.Add<UiGrid>(Vec2{100, 40}, 2, UiGrid::Origin::Centre);
    EXPECT_LT(glm::distance(ScreenPosition(grid.Child(2)), Vec2(50, -492)), 1e-2);
    EXPECT_LT(glm::distance(ScreenPosition(grid.Child(3)), Vec2(0, -532)), 1e-2);
}

TEST_F(WidgetTest, ATextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    SceneObject& field = m_Canvas.AddChild("Field");
    auto& input = field.Add<TextInput>(Vec2{200, 60}, field.Add<Label>(), 3);
    input.m_Submitted.Join([this] { ++m_Clicks; });
    Type("lost");
    Click(field);
    // The limit of 3 counts characters, not bytes: each Korean one takes three bytes in UTF-8, and
    // Backspace must remove all three. Enter also gives up the keyboard, so the typing after it is
    // lost.
    Type("a가나다");
    EXPECT_EQ(input.Text(), "a가나");
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    Type("lost");
    EXPECT_EQ(input.Text(), "a가");
    EXPECT_EQ(m_Clicks, 1);
}

}  // namespace
}  // namespace crumbtrail
