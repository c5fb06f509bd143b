#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// A panel that answers to one colour, which the stage gives as its defence.
class ColoredPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// `Rnd` draws one of the stage's colours.
    void SetColorSprite(int def);

    ColorType m_Color = ColorType::None;
};

}  // namespace crumbtrail
