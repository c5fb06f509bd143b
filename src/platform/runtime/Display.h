#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace crumbtrail {

class Scene;

/// Where the picture goes and the player's input comes from. The plain class shows nothing and reports
/// nothing.
class Display {
public:
    virtual ~Display() = default;

    /// Appends what has happened since the last call.
    virtual void Poll(std::vector<InputEvent>& /*events*/) {}
    /// Draws the scene, whose `ScreenSize` is fitted into the display.
    virtual void Present(const Scene& /*scene*/) {}

    /// In pixels.
    virtual glm::ivec2 Resolution() const { return {720, 1280}; }
    virtual void SetResolution(glm::ivec2 /*pixels*/) {}
};

}  // namespace crumbtrail
