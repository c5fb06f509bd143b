/*
 * Adds the cards and lines of text that the editor's screen is built from, each as a new child of
 * the given parent, with headings passing through the same function as plain text.
 */
#include "editor/layout/EditorLook.h"

#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

void AddEditorCard(SceneObject& parent, const Rect& area) {
    parent.AddChild("Card", area.Centre()).Add<SpriteRenderer>("editor_card", area.Size());
}

Label& AddEditorText(SceneObject& parent, std::string_view text, Vec2 left, float width, float size,
                     Color color) {
    // Objects sit at the centre of their box: a left of 426 and a width of 128 give 490.
    return parent.AddChild("Text", left + Vec2{width / 2, 0})
        .Add<Label>(text, TextStyle{.size = size, .color = color, .align = TextAlign::Left, .wrap = false},
                    Vec2{width, 0});
}

Label& AddEditorHeading(SceneObject& parent, std::string_view text, Vec2 left) {
    return AddEditorText(parent, text, left, 240, 21, Color::Hex(0xffe36a));
}

Label& AddEditorCaption(SceneObject& parent, std::string_view text, Vec2 centre, float width) {
    return parent.AddChild("Caption", centre)
        .Add<Label>(text, TextStyle{.size = 13, .color = kEditorDimText, .wrap = false}, Vec2{width, 0});
}

}  // namespace crumbtrail
