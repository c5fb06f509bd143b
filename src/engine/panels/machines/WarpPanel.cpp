#include "engine/panels/machines/WarpPanel.h"

#include "engine/match/MatchTypes.h"
#include "engine/panels/machines/Portal.h"

namespace crumbtrail {
namespace {

/// Between the pieces at rest and those that pass a warp, which the cells push back a little.
constexpr float kMaskDepth = 0.01f;

/// `outwards` is the y of the direction away from the cell, for pieces that fall downwards.
void AddMouth(SceneObject& object, PanelType type, float outwards, Color sparks) {
    AddCellMask(object).SetLocalPosition({0, outwards * kCellSize / 2, kMaskDepth - Panel::DepthOf(type)});
    AddPortalSparks(object, Vec2{0, -outwards}, sparks);
}

}  // namespace

void WarpPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

Panel& WarpInPanel::AddTo(SceneObject& object) {
    AddMouth(object, PanelType::Warp_In, -1, Color::Hex(0xe6c4ff));
    return object.Add<WarpInPanel>();
}

Panel& WarpOutPanel::AddTo(SceneObject& object) {
    AddMouth(object, PanelType::Warp_Out, 1, Color::Hex(0xbff4ff));
    return object.Add<WarpOutPanel>();
}

}  // namespace crumbtrail
