/*
 * Shows an editor cell's drop sides as five child objects whose active flags hold the state:
 * `SetDropImage` turns one on, `DeleteDropImage` turns all off and `DropComps` reads them back as
 * a list.
 */
#include "editor/cell/DropEBoard.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

struct Arrow {
    DROP_DIR dir;
    // The arrow lies opposite the side it names: `U` sits at y = -23, low in the cell.
    Vec2 position;
};

/// In the order in which a record lists the sides.
constexpr Arrow kArrows[] = {{DROP_DIR::D, {0, 23}},
                             {DROP_DIR::U, {0, -23}},
                             {DROP_DIR::R, {-23, 0}},
                             {DROP_DIR::L, {23, 0}},
                             {DROP_DIR::List, {0, 0}}};
constexpr float kArrowSize = 34;

}  // namespace

DropEBoard& DropEBoard::AddTo(SceneObject& cell) {
    SceneObject& object = cell.AddChild("Drop_EBoard");
    auto& arrows = object.Add<DropEBoard>();
    for (const auto& [dir, position] : kArrows) {
        SceneObject& arrow = object.AddChild(std::string(EnumName(dir)), position);
        arrow.Add<SpriteRenderer>(Sprite(), Vec2{kArrowSize});
        // Indexed by the enum's value, not by the place in `kArrows`.
        arrows.m_Arrows[static_cast<int>(dir)] = &arrow;
    }
    arrows.DeleteDropImage();
    return arrows;
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    std::vector<DROP_DIR> dirs;
    for (const Arrow& arrow : kArrows) {
        if (m_Arrows[static_cast<int>(arrow.dir)]->IsActive()) dirs.push_back(arrow.dir);
    }
    // After an erase no arrow shows, yet the record gets `U`, whose arrow appears when the cell is
    // next loaded.
    if (dirs.empty()) dirs.push_back(DROP_DIR::U);
    return dirs;
}

void DropEBoard::SetDropImage(const DropComp& comp) {
    // The other arrows stay as they are, so a cell can collect several sides.
    SceneObject& arrow = *m_Arrows[static_cast<int>(comp.m_DropDir)];
    arrow.Get<SpriteRenderer>()->m_Sprite = comp.m_Image;
    arrow.SetActive(true);
}

void DropEBoard::DeleteDropImage() {
    for (SceneObject* arrow : m_Arrows) arrow->SetActive(false);
}

}  // namespace crumbtrail
