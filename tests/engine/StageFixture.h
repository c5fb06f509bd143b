#pragma once

#include <cstdint>

#include "engine/RulesScene.h"
#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/GameFixture.h"
#include "foundation/stage/SampleStages.h"

namespace crumbtrail {

/// A cell's column and row.
using Place = glm::ivec2;

/// `PlainStage` with fixed colours of which none match and none is orange, and a goal out of reach. It offers
/// no move until a test puts one in.
inline Stage PatternStage() {
    Stage stage = PlainStage();
    for (int cell = 0; cell < kCellCount; ++cell)
        stage.colors[cell] = ColorType{1 + (CellX(cell) + 2 * CellY(cell)) % 5};
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 999}};
    return stage;
}

inline void PutPiece(Stage& stage, Place at, ItemType type, ColorType color) {
    stage.items[CellIndex(at.x, at.y)] = type;
    stage.colors[CellIndex(at.x, at.y)] = color;
}

/// A test that plays a stage on the real rules, without screens.
class StageFixture : public GameFixture {
protected:
    /// Starts the game anew and plays `stage` up to its first rest. `view` stands in for the screens.
    void Play(const Stage& stage, std::uint64_t seed = 1, StageView* view = nullptr) {
        m_Devices.seed = seed;
        StartGame([view](GameManager& game) {
            MatchManager& match = AddRules(Root(), game);
            if (view) match.m_UIMgr = view;
        });
        Replay(stage);
    }

    /// Another stage in the running game.
    void Replay(const Stage& stage) {
        Match().StartGame(stage);
        ASSERT_TRUE(WaitUntil([] { return Match().IsAtRest(); }));
    }

    /// Drags with the pointer; the move has only begun when this returns.
    void Drag(Place from, Place to) {
        DragPointer(ScreenPosition(Cell(from).Object()), ScreenPosition(Cell(to).Object()));
    }

    /// Steps until the player may move again or the play is over. False if that does not happen.
    [[nodiscard]] bool FinishTurn(float seconds = 120) {
        return WaitUntil(
            [] {
                const MatchState state = Match().m_MatchState;
                return Match().IsAtRest() || state == MatchState::GameClear || state == MatchState::GameFail;
            },
            seconds);
    }

    /// From now on the pieces on the board neither fall nor match, so an empty cell is one that was hit.
    static void PinPieces() {
        Match().m_CSD.defaultSpawnLine.fill(false);
        for (Board* cell : Match().m_ListBoard) {
            if (cell->m_Item) cell->m_Item->Drop = cell->m_Item->Match = false;
        }
    }

    static MatchManager& Match() { return *MatchManager::Instance; }
    static MissionManager& Missions() { return *MissionManager::Instance; }
    static Board& Cell(Place at) { return *Match().GetBoard(at.x, at.y); }
};

}  // namespace crumbtrail
