#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// The base of the kinds on which a hit does nothing.
class UnbreakablePanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, Completion complete) override { complete(false, this); }
};

/// A cell's background tile, light and dark by turns.
class DefaultPanel : public UnbreakablePanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void SetSprite(int def) override;
};

/// A hole, which falling pieces cross unseen.
class EmptyPanel : public UnbreakablePanel {
public:
    static Panel& AddTo(SceneObject& object);
};

/// A wall.
class FixedPanel : public UnbreakablePanel {};

}  // namespace crumbtrail
