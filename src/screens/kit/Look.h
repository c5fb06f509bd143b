#pragma once

#include <string>
#include <string_view>

#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

// The game's look as builders for layouts. Each adds a child at a place in interface units.
namespace crumbtrail {

inline constexpr Vec2 kScreenSize{720, 1280};
inline constexpr Color kDimmerColor = Color::Hex(0x021c24).WithAlpha(0.7f);
inline constexpr Color kBrown = Color::Hex(0x84480f);
inline constexpr Color kDarkTeal = Color::Bytes(3, 63, 69);
inline constexpr Color kDarkRed = Color::Hex(0x7d0f1e);
inline constexpr Color kGold = Color::Hex(0xffe36a);

/// Light letters in a dark outline: the text on bars, pills, ribbons and buttons.
TextStyle OutlinedText(float size, Color outline = kDarkTeal, Color color = kWhite);
/// Running text on cream.
TextStyle BodyText(float size = 30);
TextStyle GoldText(float size);

SpriteRenderer& AddPicture(SceneObject& parent, Sprite picture, Vec2 at = Vec2{0});
/// Stretched to `size`; plates and bars keep their borders.
SpriteRenderer& AddPlate(SceneObject& parent, Sprite picture, Vec2 at, Vec2 size);
/// As large as fits a square of that side.
SpriteRenderer& AddIcon(SceneObject& parent, Sprite picture, Vec2 at, float side);
SpriteRenderer& AddDimmer(SceneObject& parent, Vec2 size = kScreenSize);

Label& AddLabel(SceneObject& parent, std::string_view text, const TextStyle& style, Vec2 at, Vec2 box);
/// A label that takes a numbered text, in the player's language, whenever it is shown.
Label& AddText(SceneObject& parent, int textNumber, const TextStyle& style, Vec2 at, Vec2 box);

/// Of the booster 0 to 2, and of the pile of gold 1 to 6.
Sprite BoosterPicture(int booster);
Sprite GoldPicture(int size);

enum class ButtonColor { Green, Orange, Pink, Teal, Grey };

/// A glossy button with an empty caption, which `GetInChildren<Label>` finds.
Button& AddButton(SceneObject& parent, std::string name, ButtonColor color, Vec2 at, Vec2 size,
                  Action onClick);
/// The same with a numbered text as its caption.
Button& AddButton(SceneObject& parent, std::string name, ButtonColor color, Vec2 at, Vec2 size,
                  int textNumber, Action onClick);
Button& AddRoundButton(SceneObject& parent, std::string name, ButtonColor color, Sprite icon, Vec2 at,
                       float side, Action onClick);

}  // namespace crumbtrail
