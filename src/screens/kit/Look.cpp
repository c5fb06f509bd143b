/*
 * Supplies the common look of the screens: text styles, pictures, labels and buttons. The builders
 * rest on one another, an icon being a plate with another mode and a plate a picture with a size.
 * Each adds a child object to the given parent and returns a reference to the component on it, so
 * that the caller can adjust it further.
 */
#include "screens/kit/Look.h"

#include <algorithm>

#include "foundation/tables/TextLocalization.h"

namespace crumbtrail {

namespace {

// What a button colour stands for: the pictures of its long and round forms, and the outline of
// its text.
struct ButtonLook {
    const char* plate;
    const char* round;
    Color outline;
};

/// By `ButtonColor`.
constexpr ButtonLook kButtonLooks[] = {
    {"button_green", "button_round_green", Color::Hex(0x1f6116)},
    {"button_orange", "button_round_orange", Color::Hex(0x933a04)},
    {"button_pink", "button_round_pink", Color::Hex(0x8f1f50)},
    {"button_teal", "button_round_teal", kDarkTeal},
    {"button_grey", "button_round_grey", Color::Hex(0x4f5d68)},
};

const ButtonLook& LookOf(ButtonColor color) {
    // The colour's number is the row, so the table must keep the order of the enumeration and have
    // a row for each colour.
    return kButtonLooks[static_cast<int>(color)];
}

}  // namespace

TextStyle OutlinedText(float size, Color outline, Color color) {
    // The outline is a tenth of the text size but at least 2.5, so that small text keeps a visible
    // edge: size 40 gets 4, size 24 gets 2.5 instead of 2.4.
    return {.size = size, .color = color, .outline = std::max(2.5f, size / 10), .outlineColor = outline};
}

TextStyle BodyText(float size) {
    return {.size = size, .color = Color::Hex(0x5f2f12)};
}

TextStyle GoldText(float size) {
    return OutlinedText(size, kBrown, kGold);
}

SpriteRenderer& AddPicture(SceneObject& parent, Sprite picture, Vec2 at) {
    // The object takes its picture's name.
    return parent.AddChild(picture.Name(), at).Add<SpriteRenderer>(picture);
}

SpriteRenderer& AddPlate(SceneObject& parent, Sprite picture, Vec2 at, Vec2 size) {
    SpriteRenderer& plate = AddPicture(parent, picture, at);
    plate.m_Size = size;
    return plate;
}

SpriteRenderer& AddIcon(SceneObject& parent, Sprite picture, Vec2 at, float side) {
    SpriteRenderer& icon = AddPlate(parent, picture, at, Vec2{side});
    icon.m_Mode = SpriteRenderer::Mode::Fitted;
    return icon;
}

SpriteRenderer& AddDimmer(SceneObject& parent, Vec2 size) {
    // Needs no picture, since the solid mode fills the area with the dimmer's colour.
    auto& dimmer = parent.AddChild("Dimmer").Add<SpriteRenderer>(Sprite{}, size);
    dimmer.m_Mode = SpriteRenderer::Mode::Solid;
    dimmer.m_Color = kDimmerColor;
    return dimmer;
}

Sprite BoosterPicture(int booster) {
    // Boosters count from 0 and their pictures from 1, so booster 0 gives "booster_01". The zero
    // is fixed, which suits numbers up to 8.
    return "booster_0" + std::to_string(booster + 1);
}

Sprite GoldPicture(int size) {
    return "gold_pack_" + std::to_string(size);
}

Label& AddLabel(SceneObject& parent, std::string_view text, const TextStyle& style, Vec2 at, Vec2 box) {
    return parent.AddChild("Label", at).Add<Label>(text, style, box);
}

Label& AddText(SceneObject& parent, int textNumber, const TextStyle& style, Vec2 at, Vec2 box) {
    Label& label = AddLabel(parent, "", style, at, box);
    // The label starts empty; its text comes from this component, by number.
    label.Object().Add<TextLocalization>(textNumber);
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, ButtonColor color, Vec2 at, Vec2 size,
                  Action onClick) {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(LookOf(color).plate, size);
    // The text scales with the button: a height of 100 gives size 40 with an outline of 4. The box
    // is 40 narrower and 22 lower than the plate, which keeps the text off its rim. The label is
    // added even without text, so that a caller can fill it.
    AddLabel(object, "", OutlinedText(size.y * 0.4f, LookOf(color).outline), {0, 5}, size - Vec2{40, 22});
    return object.Add<Button>(size, std::move(onClick));
}

Button& AddButton(SceneObject& parent, std::string name, ButtonColor color, Vec2 at, Vec2 size,
                  int textNumber, Action onClick) {
    Button& button = AddButton(parent, std::move(name), color, at, size, std::move(onClick));
    // Finds the label that the other overload has just put beneath the button, the only one there.
    button.Object().GetInChildren<Label>()->Object().Add<TextLocalization>(textNumber);
    return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, ButtonColor color, Sprite icon, Vec2 at,
                       float side, Action onClick) {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(LookOf(color).round, Vec2{side});
    // The icon takes 60 percent of the side and sits slightly above the centre: for a side of 92
    // that is 55.2, raised by about 2.9.
    AddIcon(object, icon, {0, side / 32}, side * 0.6f);
    return object.Add<Button>(Vec2{side}, std::move(onClick));
}

}  // namespace crumbtrail
