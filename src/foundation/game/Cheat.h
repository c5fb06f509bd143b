#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// Switches for developers, all off in the game as shipped.
class Cheat : public Component {
public:
    static inline SceneStatic<Cheat*> Instance;

    void OnCreate() override { Instance = this; }

    /// Bonus time shows how many moves were left.
    bool ShowLeftMove = false;
};

}  // namespace crumbtrail
