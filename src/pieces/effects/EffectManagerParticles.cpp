// The effects that are one particle template played as it is.
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/EffectTemplates.h"

namespace crumbtrail {

// Passes no index, so PlayParticle uses 0; the template has only single-picture layers, which
// leaves nothing to pick.
void EffectManager::ItemChangeEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_ItemChangeEffect, pos);
}

void EffectManager::SpiralEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_SpiralEffect, pos);
}

void EffectManager::DonutEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_DonutEffect, pos);
}

void EffectManager::BigBrustEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_BigBrustEffect, pos);
}

// Built like the template of ItemChangeEffect, but with faint light instead of gold and fewer
// sparkles.
void EffectManager::BlockEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_BlockEffect, pos);
}

// The template holds its blast back for the 0.3 second fuse, so this has to be called that long
// before the bomb goes off. Unlike BombEffect it applies no tint.
void EffectManager::BombBigEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_BombBigEffect, pos);
}

// A second rainbow ring follows the first after 0.22 seconds, so the effect outlasts a single
// ring.
void EffectManager::RainbowX2Effect(Vec3 pos) {
    PlayParticle(GameEffects().PF_RainBowX2Effect, pos);
}

void EffectManager::CashItemEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_CashItemEffect, pos);
}

void EffectManager::HammerEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_HammerEffect, pos);
}

void EffectManager::SmokeEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_SmokeEffect, pos);
}

void EffectManager::JamEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_JamEffect, pos);
}

void EffectManager::S_TreeEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_S_TreeEffect, pos);
}

// The debris has two pictures, but the template is built without an image count, so no index
// selects between them.
void EffectManager::JewelTreeEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_JewelTreeEffect, pos);
}

void EffectManager::MagicColorEffect(Vec3 pos) {
    PlayParticle(GameEffects().PF_MagicColorEffect, pos);
}

// The template has one shard picture, so every index looks the same here.
void EffectManager::WaferEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_WaferEffect, pos, index);
}

// The lighter variant: 5 shards where WaferEffect throws 8.
void EffectManager::WaferEffect2(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_WaferEffect2, pos, index);
}

void EffectManager::BreadEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_BreadEffect, pos, index);
}

void EffectManager::BreadEffect2(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_BreadEffect2, pos, index);
}

void EffectManager::LollyCageEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_LollyCageEffect, pos, index);
}

void EffectManager::LollyCageEffect2(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_LollyCageEffect2, pos, index);
}

void EffectManager::IceCageEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_IceCageEffect, pos, index);
}

void EffectManager::IceCreamEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_IceCreamEffect, pos, index);
}

void EffectManager::CakeEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_CakeEffect, pos, index);
}

// Here the index matters: it selects the colour of the crumbs, from 0 to 5, while the cracker
// shards stay the same.
void EffectManager::CrackerEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_CrackerEffect, pos, index);
}

// The three bottle effects differ in their amount of glass: 11, 7 and 4 shards.
void EffectManager::BottleEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_BottleEffect, pos, index);
}

void EffectManager::BottleEffect2(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_BottleEffect2, pos, index);
}

void EffectManager::BottleEffect3(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_BottleEffect3, pos, index);
}

void EffectManager::SteleHideEffect(Vec3 pos, int index) {
    PlayParticle(GameEffects().PF_SteleHideEffect, pos, index);
}

}  // namespace crumbtrail
