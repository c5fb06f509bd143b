#pragma once

#include "foundation/stage/StageEnums.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Routine.h"

namespace crumbtrail {

class Board;
class Item;

/// The fall of one piece. Its speed, in world units a second, grows frame by frame and carries over from cell
/// to cell until the piece comes to rest.
class ItemDrop {
public:
    static constexpr float C_StartSpeed = 8.8f;  ///< Of a piece that enters the board.
    static constexpr float E_StartSpeed = 0.5f;  ///< Of one that is on it already.

    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }
    /// Whether the piece has reached or passed the destination along its way.
    static bool Arrive(DROP_DIR drop_Dir, Vec3 position, Vec3 destination);
    /// `bd` is the target cell, or null for a piece that only leaves.
    Routine Co_ItemDrop(Item* item, Vec3 destination, bool Create, bool side, Board* bd, Action complete,
                        DROP_DIR drop_Dir);

    float C_Speed = 0;
    float E_Speed = 0;
    float Accel = 0;
    int consecutively = 0;  ///< Side drops in a row; the piece counts them.
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

private:
    float Accelerate();
    void Land(const Board* bd, bool side);
};

}  // namespace crumbtrail
