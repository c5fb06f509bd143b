#pragma once

#include <optional>

#include "platform/input/InputEvent.h"

union SDL_Event;

namespace crumbtrail {

/// What an event of the window system means to the game, if anything. Touches arrive as the mouse.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Affine& windowToScreen);

}  // namespace crumbtrail
