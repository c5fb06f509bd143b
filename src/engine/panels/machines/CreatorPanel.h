#pragma once

#include "engine/panels/Panel.h"

namespace crumbtrail {

/// A dispenser of ordinary refills: the cells that it feeds fill as if they were at the top of the board.
class CreatorEmptyPanel : public Panel {
public:
    static Panel& AddTo(SceneObject& object) { return object.Add<CreatorEmptyPanel>(); }

    void Brust(Board*, Completion complete) override { complete(false, this); }
};

/// A dispenser of the pieces that its kind names. The cell that it feeds makes them.
class CreatorPanel : public Panel {
public:
    static Panel& AddTo(SceneObject& object);

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board*, Completion complete) override { complete(false, this); }
    /// One turn of the crank.
    void AddAction() override;

    SpriteRenderer* sr_handle = nullptr;

private:
    void ResetCrank();
};

}  // namespace crumbtrail
