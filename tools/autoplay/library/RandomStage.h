#pragma once

#include "foundation/stage/Stage.h"

namespace crumbtrail::autoplay {

/// A made-up stage that the loader accepts, always the same for a number. It is meant to strain the rules,
/// not to be won. By the number's remainder of 4: 0 has only holes, walls and gravity; 1 is crowded with
/// special pieces as well; 2 and 3 mix every kind of piece and panel.
Stage RandomStage(int number);

/// From this number on the stages also stack panels in senseless ways.
inline constexpr int kFirstOddStage = 1'000'000;

}  // namespace crumbtrail::autoplay
