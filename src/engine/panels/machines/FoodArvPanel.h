#pragma once

#include "engine/panels/GroundPanels.h"

namespace crumbtrail {

/// The mark on the edge of a cell where foods leave the board.
class FoodArvPanel : public UnbreakablePanel {
public:
    static Panel& AddTo(SceneObject& object) { return object.Add<FoodArvPanel>(); }

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Squashes as it takes a food.
    void ArvAnim();
};

}  // namespace crumbtrail
