#include "engine/panels/GroundPanels.h"

#include "engine/board/Board.h"
#include "engine/board/GravityDisplayer.h"
#include "engine/panels/machines/Portal.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::SetSprite(int /*def*/) {
    m_SpriteRender->m_Sprite = m_Board->Index() % 2 == 0 ? "tile_0" : "tile_1";
}

Panel& EmptyPanel::AddTo(SceneObject& object) {
    AddCellMask(object).SetLocalZ(kGroundMaskDepth - DepthOf(PanelType::Default_Empty));
    // A hole is a gap in the board, often the scenery beyond its outline: the drop arrows that cross it are
    // cut away with the pieces that pass over it.
    AddCellMask(object).SetLocalZ(GravityDisplayer::kArrowMaskDepth - DepthOf(PanelType::Default_Empty));
    return object.Add<EmptyPanel>();
}

}  // namespace crumbtrail
