#pragma once

#include <string_view>

#include "platform/draw/Label.h"
#include "platform/scene/SceneObject.h"

// The few shapes that the editor's screen is made of.

namespace crumbtrail {

inline constexpr Vec2 kEditorScreen{1600, 900};
inline constexpr Color kEditorDimText = Color::Hex(0x9fd6dc);

/// A dark card that fills `area`.
void AddEditorCard(SceneObject& parent, const Rect& area);
/// Text that starts at `left` and is at most `width` wide.
Label& AddEditorText(SceneObject& parent, std::string_view text, Vec2 left, float width, float size,
                     Color color = kWhite);
Label& AddEditorHeading(SceneObject& parent, std::string_view text, Vec2 left);
/// Small text, centred.
Label& AddEditorCaption(SceneObject& parent, std::string_view text, Vec2 centre, float width);

/// The palette, hanging from `topLeft`.
void AddPalette(SceneObject& canvas, Vec2 topLeft);

}  // namespace crumbtrail
