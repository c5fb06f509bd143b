#pragma once

#include <string>
#include <vector>

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/GameFixture.h"
#include "foundation/stage/SampleStages.h"

namespace crumbtrail {

/// A board, row by row from the top left cell:
///
///     R Y G B P O  a plain piece of that colour     ?  one of a random colour
///     .            an empty tile                    #  a wall                   (space)  a hole
using Rows = std::vector<std::string>;
using CellAt = glm::ivec2;

/// A stage with that board, 20 moves and a goal that stays out of reach. The cells that the rows leave out
/// are holes. Nothing refills until `defaultSpawnLine` is switched on. If the rows leave out the last one,
/// four pieces at its right end keep a move on offer, so that a small board is not shuffled.
Stage StageOf(const Rows& rows);
/// Gives each cell the side that it is fed from, one of U D L R; any other sign leaves it fed from above.
void SetGravity(Stage& stage, const Rows& sides);

inline PanelData& AddPanel(Stage& stage, CellAt at, PanelType type, int defence = -1, int value = 0) {
    return AddPanel(stage, CellIndex(at.x, at.y), type, defence, value);
}
/// The piece keeps the colour that the rows gave it, unless one is named.
void SetPiece(Stage& stage, CellAt at, ItemType type, std::optional<ColorType> color = {});

/// A test on the real rules, without screens, played through the pointer.
class StageTest : public GameFixture {
protected:
    StageTest();

    /// Starts a stage, which must be one that the loader would accept.
    void Start(const Stage& stage);
    /// The same, and lets it settle.
    void Play(const Stage& stage);
    /// Steps until the turn is the player's again or the stage has ended, and fails if neither happens.
    void Settle();
    /// Presses one cell, enters the other and lets go.
    void Drag(CellAt from, CellAt to);
    /// The same, and lets it settle.
    void Move(CellAt from, CellAt to);

    static MatchManager& Match() { return *MatchManager::Instance; }
    static MissionManager& Missions() { return *MissionManager::Instance; }
    static Board& Cell(CellAt at) { return *Match().GetBoard(at.x, at.y); }
    static Vec2 PointAt(CellAt at) { return ScreenPosition(Cell(at).Object()); }
    /// `None` for an empty cell.
    static ItemType KindAt(CellAt at);
    static int MovesLeft() { return Match().m_CSD.limit_Move; }
    /// The cells that `shape` covers, as they are now. Any piece shows its colour, or * if it has none.
    static Rows Picture(const Rows& shape);
};

}  // namespace crumbtrail
