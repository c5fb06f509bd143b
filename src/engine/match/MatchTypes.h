#pragma once

namespace crumbtrail {

/// The distance between two cells, in the board's world.
inline constexpr float kCellSize = 0.72f;

enum class MatchState { PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail };

/// What a touch on the board means.
enum class TouchState { Switching, CashItemUse, JellyMonDrop };

enum class StepType {
    Wait,
    Shuffling,
    Matching,
    TimeBomb,
    IceCream,
    ConveyerBelt,
    Chameleon,
    MagicColor,
    BearJump,
    BearSpawn,
    Mission,
    Clear,
    Fail
};
inline constexpr int kStepCount = static_cast<int>(StepType::Fail) + 1;

enum class FailType { None, Limit_Move, TimeBombOver, ShufflingOver };

enum class SQR_DIR { NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT };

}  // namespace crumbtrail
