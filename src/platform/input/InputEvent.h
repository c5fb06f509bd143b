#pragma once

#include <string>

#include "platform/core/Math.h"

namespace crumbtrail {

/// A touch counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// Letters and digits are their lower-case ASCII codes, as in `Key{'a'}`.
enum class Key {
    None = 0,
    Back = 256,
    Enter,
    Backspace,
    Delete,
    Tab,
    Shift,
    LeftControl,
    Alt,
    Left,
    Right,
    Up,
    Down
};

/// Something that the player or the window system did.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Pause, Resume, Quit };

    Type type;
    Vec2 position{0};  ///< Of the pointer and the wheel, in screen units.
    PointerButton button = PointerButton::Left;
    float wheel = 0;  ///< Notches; positive is away from the player.
    Key key = Key::None;
    std::string text;  ///< UTF-8.
};

}  // namespace crumbtrail
