#pragma once

#include "engine/panels/GroundPanels.h"

namespace crumbtrail {

/// A floor that gives the piece on it another colour after every move, and spins while it does.
class MagicColorPanel : public UnbreakablePanel {
public:
    static constexpr float rotate_speed = 500;  ///< Degrees a second, clockwise.

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void OnFrame() override;

    bool IsRotate() const { return m_IsRotate; }
    /// Stopping sets the picture upright.
    void SetIsRotate(bool rotate);

private:
    bool m_IsRotate = false;
};

}  // namespace crumbtrail
