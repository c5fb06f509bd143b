#pragma once

#include <array>

#include "engine/panels/blockers/LayeredPanel.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// A quarter of a cake. The four are eaten together: the eighth bite, or the last that the cake can take,
/// blows it up across the whole board. Quarters that are eaten up to nothing leave without a blast.
class CakePanel : public LayeredPanel {
public:
    /// The explosion is spreading.
    static inline SceneStatic<bool> IsCakeAbility;

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* arroundRoot, Completion complete) override;
    /// On the top-left quarter: counts a bite and plays its sound. True once the cake is eaten.
    bool CakeBrustCount();

    /// The top-left quarter, which keeps the count even after it has left the board.
    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;

private:
    void OnLayerLost(Vec3 place) override;
    std::array<Board*, 4> BodyCells() const;
    void Explode();
    void RemoveBody();

    bool m_Exploded = false;
};

}  // namespace crumbtrail
