#pragma once

#include <string_view>
#include <vector>

#include "foundation/stage/StageEnums.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

class Board;
class SpriteRenderer;

/// What a kind of panel allows, and what it scores.
struct PanelInfo {
    bool ItemExist = true;  ///< A piece may be in the cell.
    bool ItemDrop = true;   ///< It may fall out, and others may pass through.
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;  ///< The panel can be hit.
    bool PanelDestroy = true;
    bool ArountBrust = true;      ///< Bursts next door hit it too.
    bool TogetherMission = true;  ///< A goal floor may share its cell.
    int DestoryScore = 0;         ///< For each hit that takes effect.
};

/// Anything on a cell besides the piece: a blocker, floor, cage, creator or marker.
class Panel : public Component, public PanelInfo {
public:
    /// The answer to a hit: whether it took effect. A `Defence` of 0 at that moment destroys the panel.
    using Completion = std::function<void(bool isbrust, Panel* panel)>;

    static constexpr float kDefaultDestroyTime = 0.25f;

    /// Kinds above 0 lie behind the piece, the others in front of it.
    static constexpr float DepthOf(PanelType type) {
        const int value = static_cast<int>(type);
        return value / 100.f - (value > 0 ? 0 : 0.5f);
    }

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderN; }

    void OnCreate() override;
    virtual void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo);
    /// A kind that can be hit calls `complete` exactly once. `arroundRoot` is null for a direct hit.
    virtual void Brust(Board* /*arroundRoot*/, Completion /*complete*/) {}
    /// For a panel that is made during play.
    virtual void Create() {}
    virtual void MissionApply() {}
    /// Shows the picture for that defence, if there is one.
    virtual void SetSprite(int def);
    /// A creator has made a piece.
    virtual void AddAction() {}

    void SetVisible(bool visible);
    /// Passes a booster's press on to the cell.
    void OnPress();

    std::vector<Sprite> List_Sprite;
    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    PanelType m_PanelType{};
    int Defence = 1;  ///< Layers left; for a cracker or ring its colour, for a stele its shape.
    int Value = 0;
    /// From a hit to its report to the missions.
    float PanelDestoryTime = kDefaultDestroyTime;

protected:
    /// Counts one layer of this panel for a goal.
    void Report(MissionType type, MissionKind kind);
};

}  // namespace crumbtrail
