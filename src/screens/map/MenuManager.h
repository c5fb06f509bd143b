#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class SpriteRenderer;

/// The map's buttons for the game services, the shop and the options.
class MenuManager : public Component {
public:
    /// Opens a pop-up, unless the touch lock forbids it.
    static void OpenIfUnlocked(int popup);

    void moveToGameCenter();
    void moveToShop();
    void moveToOption();

    void OnCreate() override;

    SpriteRenderer* gamecenter_btn = nullptr;
};

}  // namespace crumbtrail
