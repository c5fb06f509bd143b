#pragma once

#include "engine/panels/GroundPanels.h"

namespace crumbtrail {

/// A dispenser of ordinary refills: the cells that it feeds fill as if they were at the top of the board.
class CreatorEmptyPanel : public UnbreakablePanel {
public:
    static Panel& AddTo(SceneObject& object);
};

/// A dispenser of the pieces that its kind names. The cell that it feeds makes them.
class CreatorPanel : public UnbreakablePanel {
public:
    static Panel& AddTo(SceneObject& object);

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// One turn of the crank.
    void AddAction() override;

    SpriteRenderer* sr_handle = nullptr;

private:
    void ResetCrank();
};

}  // namespace crumbtrail
