#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/library/Moves.h"

namespace crumbtrail::autoplay {

struct PlayOptions {
    int stageNumber = 0;
    std::uint64_t seed = 1;
    Policy policy = ChooseForGoals;
    /// If given, these drags are made in place of the policy's, and the play stops after a short rest.
    std::optional<std::vector<Move>> script;
    bool unevenFrames = false;
    bool keepBoard = false;
    /// Called at every rest, while the game still runs.
    std::function<void()> atRest;
};

enum class Outcome { Clear, Moves, TimeBomb, Shuffle, Stopped, Stuck };

struct CellState {
    ItemType item = ItemType::None;
    ColorType color = ColorType::None;
    std::vector<PanelData> panels;  ///< The stack, bottom first.
};

struct PlayResult {
    int stage = 0;
    std::uint64_t seed = 0;
    Outcome outcome = Outcome::Stopped;
    int movesMade = 0;
    int movesLeft = 0;  ///< Before bonus time uses them up.
    int score = 0;
    std::int64_t frames = 0;
    std::vector<int> goals;        ///< What is left of each.
    std::vector<CellState> board;  ///< Only with `keepBoard`.
    std::string fault;             ///< Why the play is stuck, or what was wrong at a rest. It ends the play.
};

/// Plays a stage through the pointer, as a new player on a runtime of its own; no other may exist meanwhile.
/// The same stage and options give the same result.
PlayResult PlayStage(const Stage& stage, const PlayOptions& options);

std::string ToJsonLine(const PlayResult& result);

}  // namespace crumbtrail::autoplay
