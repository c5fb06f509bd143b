#pragma once

#include "foundation/game/GameScreens.h"

namespace crumbtrail {

/// The root of one game state's screen. `EndUI` also runs when the scene ends.
class UI_Base : public ScreenRoot {
public:
    using ScreenRoot::ScreenRoot;

    void OnDestroy() final { EndUI(); }
};

}  // namespace crumbtrail
