#pragma once

#include <vector>

#include "engine/steps/BaseStep.h"

namespace crumbtrail {

class Board;
class Item;

/// Every jelly bear climbs one cell against gravity, and turns into a plain piece at the top.
class BearJumpStep : public BaseStep {
public:
    void Step_Init() override { JumpCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    void Jump(Board& board, Board& top_board);

    std::vector<const Item*> Bears;  ///< Those that have moved in this step.
    int JumpCnt = 0;
};

/// Now and then puts a new jelly bear on one of the start cells.
class BearSpawnStep : public BaseStep {
public:
    void Step_Init() override { SpwanCnt = Bear_Interval = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    bool IsDue();
    void Place(Board& cell);

    int SpwanCnt = 0;
    int Bear_Interval = 0;  ///< Moves since the last one.
};

}  // namespace crumbtrail
