#pragma once

#include <bitset>

#include "foundation/stage/Grid.h"
#include "foundation/stage/StageEnums.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

class Board;
class Item;
class SpriteRenderer;

/// The arrow that shows which way pieces fall through a cell. Each arrow starts those of the cells that its
/// own feeds, so that they run as a wave.
class GravityDisplayer : public Component {
public:
    /// How far in front of its cell an arrow is drawn: before the whole board.
    static constexpr float kArrowDepth = -10;
    /// Where the masks stand that keep the arrows to the tiles: just in front of them.
    static constexpr float kArrowMaskDepth = kArrowDepth - 0.005f;

    /// Gives an arrow to an object that has its `Board` already.
    static GravityDisplayer& AddTo(SceneObject& cell);
    /// The way that an arrow travels.
    static Vec3 GetDropPosition(DROP_DIR dir);

    /// Starts a wave here.
    void Play() { Play({}); }
    /// Fades the arrow out.
    void Disable();
    /// Puts it out at once.
    void Hide();
    void OnClickItem(Item* /*item*/) { Disable(); }

    void OnEnable() override;
    void OnDisable() override;

    SpriteRenderer* target = nullptr;

private:
    /// The cells that a wave came through. It does not go back to them, or cells that may feed one another
    /// would keep it going for ever.
    using Trail = std::bitset<kCellCount>;

    void Play(Trail trail);
    Routine RunAnimation(Vec3 travel, Trail trail);
    Routine Co_Fade();
    void SetOpacity(float opacity);

    Board* m_Board = nullptr;
    RoutineHandle AnimationRoutine;
};

}  // namespace crumbtrail
