#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class SpriteRenderer;

/// Darkens the screen above and below the board, for as long as the player is to pick a cell.
class UIBlock : public Component {
public:
    void OnEnable() override;

    SpriteRenderer* Top_spr = nullptr;
    SpriteRenderer* Bottom_spr = nullptr;
};

}  // namespace crumbtrail
