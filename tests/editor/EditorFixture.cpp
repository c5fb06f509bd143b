/*
 * Turns cells and palette entries into clicks, drags and key events at their screen positions, and
 * reads the outcome back as text from the stage record or the status label.
 */
#include "editor/EditorFixture.h"

#include "editor/cell/EBoard.h"
#include "platform/draw/Label.h"

namespace crumbtrail {

std::string EditorFixture::Status() {
    return Named("Status").Get<Label>()->Text();
}

Vec2 EditorFixture::At(int cell) {
    return ScreenPosition(Editor().GetEBoard(cell)->Object());
}

std::string EditorFixture::Cell(int cell) {
    std::string text;
    // A defence of -1 and a value of 0 are left out, so a Warp_In with -1 and 5 reads "Warp_In=5".
    for (const PanelData& panel : Record().panels[cell].listinfo) {
        text += EnumName(panel.paneltype);
        if (panel.defence != -1) text += fmt::format(":{}", panel.defence);
        if (panel.value != 0) text += fmt::format("={}", panel.value);
        text += ' ';
    }
    return fmt::format("{}| {} {}", text, EnumName(Record().items[cell]), EnumName(Record().colors[cell]));
}

void EditorFixture::Pick(const Comp* entry) {
    ASSERT_NE(entry, nullptr);
    const CompManager& group = *entry->Object().GetInParents<CompManager>();
    Wait(0.5f);  // Or it would be a double click.
    // A group with a single entry is clicked itself; a larger one needs the right click before its
    // entry.
    if (group.Ext_Cnt > 1) Click(ScreenPosition(group.Object()), PointerButton::Right);
    Click(group.Ext_Cnt > 1 ? entry->Object() : group.Object());
    ASSERT_EQ(Editor().SelectComp(), entry) << entry->m_Caption;
}

void EditorFixture::Paint(std::initializer_list<int> path, PointerButton button) {
    // The path must not be empty, as its first and last cells are dereferenced.
    Press(At(*path.begin()), button);
    for (const int cell : path) MovePointer(At(cell));
    Release(At(*(path.end() - 1)), button);
}

void EditorFixture::HoldControl(bool held) {
    Send({.type = held ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = Key::LeftControl});
}

}  // namespace crumbtrail
