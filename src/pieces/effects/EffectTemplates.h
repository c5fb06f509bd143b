/*
 * Groups the prefabs of the game's effects in one struct and declares the accessor that supplies
 * them. The struct holds plain Prefab members and no logic, so a new kind of effect needs a member
 * here.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

/// What the effect manager's pooled objects are made from.
struct EffectTemplates {
    Prefab PF_DefaultEffect, PF_DefaultPiece, PF_NormalEffect;
    Prefab PF_BombEffect, PF_BombBigEffect, PF_BonusBombEffect;
    Prefab PF_SpiralEffect, PF_DonutEffect, PF_TimeBombEffect, PF_TimeBombEffect2;
    Prefab PF_CashItemEffect, PF_RainbowEffect, PF_SmokeEffect, PF_ButterflyEffect, PF_RainBowX2Effect;
    Prefab PF_ChameleonEffect, PF_HammerEffect;
    Prefab PF_WaferEffect, PF_WaferEffect2, PF_BreadEffect, PF_BreadEffect2;
    Prefab PF_LollyCageEffect, PF_LollyCageEffect2, PF_IceCageEffect, PF_IceCreamEffect;
    Prefab PF_CakeEffect, PF_JamEffect, PF_CrackerEffect;
    Prefab PF_BottleEffect, PF_BottleEffect2, PF_BottleEffect3, PF_BottleShine;
    Prefab PF_MagicColorEffect, PF_S_TreeEffect, PF_JewelTreeEffect, PF_SteleHideEffect;
    Prefab PF_LineEffect, PF_LineBombEffect, PF_BigShotEffect, PF_ItemChangeEffect;
    Prefab PF_SignEffect, PF_BigBrustEffect, PF_BlockEffect;
};

// Returns a const reference, so callers can read the templates in place but cannot replace one
// through it.
const EffectTemplates& GameEffects();

}  // namespace crumbtrail
