#pragma once

#include "engine/board/Board.h"
#include "engine/steps/BaseStep.h"

namespace crumbtrail {

/// Current while the board settles. Every frame it lets foods leave and pieces fall, bursts the matches, and
/// hands over to the once-per-move steps when nothing is left to do.
class MatchingStep : public BaseStep {
public:
    /// One kind of match, and what it leaves behind.
    struct Shape;

    void Step_Init() override { MatchBrust = false; }
    void Step_Process() override;

private:
    void RunGravity();
    void CheckMatchCondition();
    /// If the shape lies at the cell, leaves all its cells in `list_x`.
    bool SpecailItemCondition(const Shape& shape, Board& cell);
    void AcceptMatch(const Shape& shape, Board& cell);

    bool MatchBrust = false;  ///< This frame has found a match.
    // The order of the gravity pass changes from frame to frame, so that no side of the board is favoured.
    bool ticTok = true;
    bool ticTok2 = true;
    Board::List list_x, list_y;
    Board::List m_Flagged;
};

}  // namespace crumbtrail
