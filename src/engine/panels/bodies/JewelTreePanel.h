#pragma once

#include <array>

#include "engine/panels/Panel.h"
#include "foundation/stage/Stage.h"

namespace crumbtrail {

/// One object over 2 x 2 cells that never breaks. Each hit grows a jewel; the fourth sends all four out to
/// turn plain pieces into those that the stage names.
class JewelTreePanel : public Panel {
public:
    void OnCreate() override;
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Always answers that the hit had no effect: at once during a growth, otherwise when this one has ended.
    void Brust(Board* arroundRoot, Completion complete) override;
    void Jewel_Init();

    int JewelCnt = 0;
    std::array<SpriteRenderer*, kJewelTreeItemCount> m_ListJewel{};

private:
    Routine Co_JewelProcess(Completion complete);
    Routine Co_Harvest();

    bool isCo_Jewel = false;
};

}  // namespace crumbtrail
