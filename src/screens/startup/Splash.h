#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class SpriteRenderer;

/// Runs the logo scene: fixes the resolution and shows the company's logo while the game scene is built.
class Splash : public Component {
public:
    void OnFirstFrame() override;

    SpriteRenderer* googlelogo = nullptr;
    SpriteRenderer* companylogo = nullptr;

private:
    Routine Co_LoadGame();
};

}  // namespace crumbtrail
