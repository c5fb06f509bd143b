#pragma once

#include "platform/scene/SceneObject.h"

// What the stage screen takes from the pool. Sizes are in interface units.
namespace crumbtrail {

extern const Prefab PF_GetMissionItem;  ///< A `SpriteRenderer`.
extern const Prefab PF_ScoreText;       ///< A `Label`.
extern const Prefab PF_TextCombo;       ///< A `Text_Ani`.
extern const Prefab PF_TextBonus;       ///< A `BaseRestore`.
extern const Prefab PF_MoveWarning;     ///< Returns by itself.
extern const Prefab PF_GetStarEffect;   ///< A `ParticleManager`.
extern const Prefab PF_StelePiece;      ///< A `ParticleManager`.

// The boosters' scenes. Each has an `Animator` that plays from the moment it is taken.
extern const Prefab PF_Cash_Hammer;
extern const Prefab PF_Cash_Bomb;
extern const Prefab PF_Cash_Thunder;

/// The hammer comes in from this far off its cell, and hits it at this time.
inline constexpr Vec2 kHammerOffset{300, -150};
inline constexpr float kHammerStrike = 0.55f;
/// The bomb falls for this long, and goes off that much later.
inline constexpr float kBombLanding = 0.38f;
inline constexpr float kBombFuse = 0.12f;

}  // namespace crumbtrail
