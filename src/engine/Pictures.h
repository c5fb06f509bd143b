#pragma once

#include <string_view>
#include <vector>

#include "foundation/stage/StageEnums.h"
#include "platform/draw/Sprite.h"

// The pictures that stand for the things of the board, also outside it.

namespace crumbtrail {

/// "red" to "orange", as picture names have them. `None` and `Rnd` count as red.
std::string_view ColorName(ColorType color);
/// The pictures "<stem>_red" to "<stem>_orange", each with `suffix` after it.
std::vector<Sprite> PicturesByColor(std::string_view stem, std::string_view suffix = {});

/// No picture for a kind that has none.
Sprite PictureOfPiece(ItemType type, ColorType color);
/// A defence beyond the pictures gets the nearest.
Sprite PictureOfPanel(PanelType type, int defence);

/// The belt pictures come in from the left; this is the turn, in degrees, that brings them to another side.
constexpr float BeltTurnTo(ConveyerBeltDir side) {
    return -90.f * static_cast<int>(side);
}

}  // namespace crumbtrail
