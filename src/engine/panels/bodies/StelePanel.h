#pragma once

#include "engine/panels/blockers/LayeredPanel.h"

namespace crumbtrail {

/// A picture buried under several cells, found when the last cover over it breaks. Its defence is its shape.
class StelePanel : public Panel {
public:
    /// From the top-left cell to the picture's centre.
    static Vec2 GetCorrectPos(int steletype);

    void OnCreate() override;
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// For its covers only: digs the stele up if none of them is left. It never answers.
    void Brust(Board* arroundRoot, Completion complete) override;
    void MissionApply() override;
    void SetSteleBoards(int type);

    std::vector<Board*> m_ListSteleBoard;  ///< The cells that it lies under, the top-left one first.
};

/// The cover over one cell of a stele.
class SteleHidePanel : public LayeredPanel {
public:
    void CheckSteleClear();

private:
    void OnLayerLost(Vec3 place) override;
};

}  // namespace crumbtrail
