#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// The mouth of a warp on the edge of its cell. It only shows the way and hides the piece beyond it; the
/// cells move the pieces.
class WarpPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board*, Completion complete) override { complete(true, this); }
};

/// Where pieces leave, on the downstream edge.
class WarpInPanel : public WarpPanel {
public:
    static Panel& AddTo(SceneObject& object);
};

/// Where they come back, on the upstream edge.
class WarpOutPanel : public WarpPanel {
public:
    static Panel& AddTo(SceneObject& object);
};

}  // namespace crumbtrail
