#include "screens/stage/UIBlock.h"

#include "engine/match/MatchManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

namespace {

/// Lays the sprite against the line over that row of cells: above it for `side` 1, below for -1.
void LayAgainstRow(SpriteRenderer& sprite, int row, float side) {
    const float y = MatchManager::Instance->GameField->Position().y + kCellSize / 2 - kCellSize * row;
    SceneObject& object = sprite.Object();
    object.SetPosition(UI_ThreeMatch::OverBoard({0, y, 0}));
    object.SetLocalXY({0, object.LocalPosition().y + side * sprite.Size().y / 2});
}

}  // namespace

void UIBlock::OnEnable() {
    LayAgainstRow(*Top_spr, MatchManager::Instance->TopEmptyCnt, 1);
    LayAgainstRow(*Bottom_spr, kBoardSize - MatchManager::Instance->BottomEmptyCnt, -1);
}

}  // namespace crumbtrail
