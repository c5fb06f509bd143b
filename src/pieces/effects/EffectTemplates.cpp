/*
 * Defines every effect template as a name and a function that adds components to an empty object.
 * Most go through Particles, which puts the tintable layers under a ParticleManager and lets the
 * others start by themselves; Crumbling, Shattering, Appearing and ByColor are recipes on top of
 * it. Effects that need more than particles have their own Build function. MakeTemplates gathers
 * them all, and GameEffects builds that table once, at its first call. EffectManager then asks the
 * pool for copies of these templates.
 */
#include "pieces/effects/EffectTemplates.h"

#include "engine/Pictures.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/effects/SprAnimManager.h"
#include "foundation/stage/Stage.h"
#include "pieces/effects/EffectLayers.h"
#include "pieces/effects/LineEffect.h"
#include "pieces/effects/PieceEffects.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

using namespace layers;
using Layers = std::vector<ParticleSettings>;

constexpr Color kGold = Color::Hex(0xffd45a), kFire = Color::Hex(0xff9030), kFrost = Color::Hex(0xa8e8ff);
constexpr Color kFlour = Color::Hex(0xffe9c0), kRose = Color::Hex(0xffb3d1), kMint = Color::Hex(0xa8ffdc);
constexpr Color kSoot = Color::Hex(0x8a7670), kFaint = kWhite.WithAlpha(0.55f);

/// A bomb's effect starts this long before the bomb goes off.
constexpr float kFuse = 0.3f;

/// A particle effect; later layers lie in front, and `untinted` ones also in front of other effects. A tint
/// that it is played with applies to `played` alone.
/// With `images` above 0, the index that it is played with picks the picture of each layer that has several.
Prefab Particles(const char* name, Layers played, Layers untinted = {}, int images = 0) {
    // The function runs later, whenever a copy is built, so it must capture the layers by value;
    // references to the parameters would dangle by then.
    return {name, [=](SceneObject& object) {
                // These systems are not handed to the player, so neither its tint nor its Play
                // call reaches them. They start when the copy is enabled, which is why each is
                // wrapped in SelfStarting.
                for (const ParticleSettings& layer : untinted)
                    object.Add<ParticleSystem>(SelfStarting(layer)).m_Depth = 1;
                auto& player = object.Add<ParticleManager>();
                for (const ParticleSettings& layer : played) player.AddSystem(layer);
                // With images at 0 the index chooses no picture; otherwise the total has to match
                // the length of each list that holds several pictures.
                player.m_One_MatSystem = images > 0;
                player.m_ImageTotalCnt = images;
                player.m_ImageRandom = true;
                player.m_ImageBundleCnt = player.m_ImageRandomCnt = 1;
            }};
}

Prefab ByColor(const char* name, Layers played) {
    // Lists with several pictures need one for each colour, in colour order, because ImageOf turns
    // a colour into the index. A layer with a single picture looks the same for all colours.
    return Particles(name, std::move(played), {}, kColorCount);
}

/// A blocker that sheds `count` pieces of itself in a puff of dust.
Prefab Crumbling(const char* name, Sprite shard, int count, Color dust) {
    // The integer division rounds down: 11 shards come with 5 clouds, and 5 shards with 2.
    return Particles(name, {Smoke(count / 2, 0.4f, 0.42f, dust), Debris({shard}, count)});
}

/// The same for one that shatters and glints.
Prefab Shattering(const char* name, Sprite shard, int count, Color glint) {
    // Half as many sparkles as shards, rounded down, so 11 shards give 5. The force of 1.1 throws
    // them a little faster than crumbs.
    return Particles(
        name, {Flash(1.3f, 0.22f, glint), Debris({shard}, count, 1.1f), Sparkles(count / 2, 0.65f, glint)});
}

/// Something new appears in a ring of light.
Prefab Appearing(const char* name, Color light, ParticleSettings extra) {
    return Particles(
        name, {Glow(1.5f, 0.35f, light), Wave(1.4f, 0.4f, light), Flash(1.5f, 0.3f), std::move(extra)});
}

/// Light in the bomb's colour that gathers during the fuse, then a blast about `size` across.
Layers BlastLight(float size) {
    // Streaks stop being made 0.15 seconds before the blast, but each lives 0.22 seconds, so the
    // last ones still run in as it begins. For size 2.5 they start 1 unit out, and the blast
    // brings a glow 3.5 across, a ring 3.25 across and sparks that reach 1.75.
    return {Inrush(size * 0.4f, kFuse - 0.15f), Delayed(kFuse, Glow(size * 1.4f, 0.3f)),
            Delayed(kFuse, Wave(size * 1.3f, 0.45f)), Delayed(kFuse, Sparks(14, size * 0.7f)),
            Delayed(kFuse, Powder(14, size * 0.6f))};
}

/// The smoke and fire of that blast.
Layers BlastFire(float size) {
    // Passed as untinted layers, so smoke and fire keep their own colours whatever the bomb's is.
    // Each layer carries the same delay as the blast light; changing one without the other would
    // pull the two apart. For size 2.5 the blast picture is 2.75 across.
    return {Delayed(kFuse, Smoke(10, size * 0.42f, size * 0.36f, kFlour)),
            Delayed(kFuse, Pop({"fx_blast"}, size * 1.1f, 0.3f)), Delayed(kFuse, Sprinkles(12, size * 0.6f))};
}

// One object carries the layers for both switching and bursting, so a single pool serves both.
// ItemEffect gets a pointer to each system and can play them separately, which a ParticleManager
// template would not offer.
void BuildRig(SceneObject& object) {
    auto& rig = object.Add<ItemEffect>();
    rig.touch = &object.Add<ParticleSystem>(Glow(1, 0.3f, kFaint));
    rig.Switching_Circle = &object.Add<ParticleSystem>(Wave(1, 0.3f, kFaint));
    rig.Switching_Shine = &object.Add<ParticleSystem>(Sparkles(5, 0.5f));
    rig.brustRing = &object.Add<ParticleSystem>(Wave(1.2f, 0.3f));
    rig.Powder = &object.Add<ParticleSystem>(Powder(18, 0.8f));
    rig.Flash = &object.Add<ParticleSystem>(Flash(1.2f, 0.2f));
    rig.m_ListColor = {Color::Hex(0xffb347), Color::Hex(0xff7078), Color::Hex(0xffe45c),
                       Color::Hex(0xdd8cff), Color::Hex(0x5cd0ff), Color::Hex(0x8cec55)};
}

/// It flies as a child of a rainbow or ghost that has grown to over twice its size.
void BuildBeam(SceneObject& object) {
    SceneObject& head = object.AddChild("Head");
    // The offset sits on a child because SendBeam sets and tweens the position of the root, which
    // would overwrite a depth stored there.
    head.SetLocalZ(-1.5f);
    // Starts from Trail and then swaps the additive twinkles for small solid dots that live
    // shorter.
    ParticleSettings tail = Multicolored(Trail(90, 1, 0.11f));
    tail.frames = {"fx_dot"};
    tail.blend = Blend::Normal;
    tail.lifetime = {0.2f, 0.3f};
    ParticleSettings streak = Trail(120, 1, 0.3f);
    streak.frames = {"fx_glow"};
    // No box and no speed: every glow is born on the path and stays there, which draws a thin
    // continuous line.
    streak.box = Vec2{0};
    streak.speed = 0;
    streak.color = kFaint;
    // The streak is added first so that the coloured dots lie in front of it. SendBeam only moves
    // the copy and plays nothing, so both layers start on being enabled.
    for (const ParticleSettings& layer : {streak, tail}) head.Add<ParticleSystem>(SelfStarting(layer));
    object.Add<RainbowEffect>().m_Point = &head.Add<SpriteRenderer>("fx_comet", Vec2{0.34f});
}

void BuildButterflyTrail(SceneObject& object) {
    // Uses a ParticleManager because EffectManager::ButterflyEffect plays it with a tint. No image
    // count is set, as the trail has one picture.
    auto& player = object.Add<ParticleManager>();
    // It rides on the butterfly, at the same depth, and is drawn behind it.
    player.AddSystem(Trail(36, 1, 0.42f)).m_Depth = -1;
    player.m_ImageRandom = true;
    player.m_ImageBundleCnt = player.m_ImageRandomCnt = 1;
}

void BuildSwirl(SceneObject& object) {
    // The six pictures take 0.375 seconds at this rate.
    constexpr float kFramesPerSecond = 16;
    object.Add<SpriteRenderer>().m_Depth = 1;
    object.Add<SpriteAnimation>(std::vector<Sprite>{"fx_swirl_1", "fx_swirl_2", "fx_swirl_3", "fx_swirl_4",
                                                    "fx_swirl_5", "fx_swirl_6"},
                                kFramesPerSecond, false);
    object.Add<SprAnimManager>();
}

void BuildSign(SceneObject& object) {
    // Has no picture of its own; the renderer to flash is passed to SignEffect::Play. Additive
    // blending can only brighten what lies beneath.
    object.Add<SpriteRenderer>().m_Blend = Blend::Additive;
    object.Add<SignEffect>();
}

// Designated initialisers must follow the order in which EffectTemplates declares its fields, so a
// new template goes in the same place in both. Bomb sizes are world units: with cells 0.72 wide,
// 2.5 is about three and a half cells, 4.6 over six and 1.7 a little over two. The bonus bomb
// shares the blast light but has gold and stars in place of fire, delayed by the same fuse.
EffectTemplates MakeTemplates() {
    // Both lists feed ByColor templates, so a single index picks matching crumbs and splashes.
    const std::vector<Sprite> crumbs = PicturesByColor("shard"), splashes = PicturesByColor("fx_splash");
    return {
        .PF_DefaultEffect = {"DefaultEffect", BuildRig},
        .PF_DefaultPiece = ByColor("DefaultPiece", {Wave(1.2f, 0.28f, kFaint), Pop(splashes, 1.05f, 0.24f),
                                                    Debris(crumbs, 5, 1.15f)}),
        .PF_NormalEffect = Particles("NormalEffect", {Wave(1, 0.3f), Sparkles(4, 0.5f)}),
        .PF_BombEffect = Particles("BombEffect", BlastLight(2.5f), BlastFire(2.5f)),
        .PF_BombBigEffect = Particles("BombBigEffect", BlastLight(4.6f), BlastFire(4.6f)),
        .PF_BonusBombEffect = Particles(
            "BonusBombEffect", BlastLight(1.7f),
            {Delayed(kFuse, Flash(2.6f, 0.3f, kGold)), Delayed(kFuse, Debris({"fx_star"}, 8, 1.4f))}),
        .PF_SpiralEffect = Crumbling("SpiralEffect", "shard_spiral", 8, kSoot),
        .PF_DonutEffect = Particles(
            "DonutEffect", {Smoke(4, 0.4f, 0.42f, kRose), Debris({"shard_donut"}, 6), Sprinkles(8, 0.7f)}),
        .PF_TimeBombEffect = ByColor(
            "TimeBombEffect", {Pop(splashes, 1, 0.24f), Debris({"shard_clock"}, 4), Debris(crumbs, 3)}),
        .PF_TimeBombEffect2 = Particles("TimeBombEffect2", {Wave(1.5f, 0.35f), Sparks(8, 0.9f)}),
        .PF_CashItemEffect = Particles(
            "CashItemEffect", {Spectrum(3.6f, 0.5f), Flash(3, 0.35f), Multicolored(Sparks(16, 1.8f))}),
        .PF_RainbowEffect = {"RainbowEffect", BuildBeam},
        .PF_SmokeEffect =
            Particles("SmokeEffect", {Wave(3, 0.4f), Smoke(16, 1.1f, 0.85f), Debris({"fx_star"}, 6, 1.4f)}),
        .PF_ButterflyEffect = {"ButterflyEffect", BuildButterflyTrail},
        .PF_RainBowX2Effect =
            Particles("RainBowX2Effect", {Spectrum(14, 0.9f), Delayed(0.22f, Spectrum(12, 0.9f)),
                                          Flash(7, 0.3f, kFaint), Multicolored(Sparks(36, 5.5f)),
                                          Multicolored(Sparkles(30, 4.5f)), Debris({"fx_star"}, 20, 2.8f)}),
        .PF_ChameleonEffect = {"ChameleonEffect", BuildSwirl},
        .PF_HammerEffect = Particles(
            "HammerEffect",
            {Smoke(7, 0.6f, 0.55f), Wave(2, 0.35f), Flash(2.2f, 0.25f, kGold), Debris({"fx_star"}, 7, 1.3f)}),
        .PF_WaferEffect = Crumbling("WaferEffect", "shard_wafer", 8, kFlour),
        .PF_WaferEffect2 = Crumbling("WaferEffect2", "shard_wafer", 5, kFlour),
        .PF_BreadEffect = Crumbling("BreadEffect", "shard_bread", 11, kFlour),
        .PF_BreadEffect2 = Crumbling("BreadEffect2", "shard_bread", 6, kFlour),
        .PF_LollyCageEffect = Shattering("LollyCageEffect", "shard_lolly", 8, kRose),
        .PF_LollyCageEffect2 = Shattering("LollyCageEffect2", "shard_lolly", 4, kWhite),
        .PF_IceCageEffect = Shattering("IceCageEffect", "shard_ice", 10, kFrost),
        .PF_IceCreamEffect = Crumbling("IceCreamEffect", "shard_ice_cream", 9, kRose),
        .PF_CakeEffect =
            Particles("CakeEffect", {Smoke(4, 0.4f, 0.42f), Debris({"shard_cake"}, 7), Sprinkles(6, 0.7f)}),
        .PF_JamEffect = Particles("JamEffect", {Wave(1.1f, 0.3f, kRose), Debris({"shard_jam"}, 6, 0.7f)}),
        .PF_CrackerEffect = ByColor("CrackerEffect", {Smoke(4, 0.4f, 0.42f, kFlour),
                                                      Debris({"shard_cracker"}, 7), Debris(crumbs, 3)}),
        .PF_BottleEffect = Shattering("BottleEffect", "shard_bottle", 11, kMint),
        .PF_BottleEffect2 = Shattering("BottleEffect2", "shard_bottle", 7, kMint),
        .PF_BottleEffect3 = Shattering("BottleEffect3", "shard_bottle", 4, kMint),
        .PF_BottleShine = Particles("BottleShine", {Glow(1.4f, 0.4f), Trail(45, 1, 0.36f)}),
        .PF_MagicColorEffect =
            Particles("MagicColorEffect", {Spectrum(1.5f, 0.45f), Multicolored(Sparkles(8, 0.6f))}),
        .PF_S_TreeEffect = Shattering("S_TreeEffect", "shard_leaf", 8, kGold),
        .PF_JewelTreeEffect = Particles(
            "JewelTreeEffect", {Flash(2, 0.3f, kGold), Debris({"shard_jewel", "shard_leaf"}, 10, 1.2f),
                                Multicolored(Sparkles(8, 0.9f))}),
        .PF_SteleHideEffect = Crumbling("SteleHideEffect", "shard_stele_cover", 8, kFlour),
        .PF_LineEffect = {"LineEffect", LineEffect::AddTo},
        .PF_LineBombEffect = Particles("LineBombEffect", {Glow(1.3f, 0.28f), Flash(0.9f, 0.14f, kFaint)}),
        .PF_BigShotEffect = Particles("BigShotEffect", {Flash(3, 0.3f, kGold), Sparks(12, 1.6f, kGold)}),
        .PF_ItemChangeEffect = Appearing("ItemChangeEffect", kGold, Sparkles(7, 0.7f)),
        .PF_SignEffect = {"SignEffect", BuildSign},
        .PF_BigBrustEffect =
            Particles("BigBrustEffect",
                      {Smoke(22, 3, 2.2f, kSoot), Glow(10, 0.6f, kFire), Pop({"fx_blast"}, 6, 0.45f),
                       Wave(11, 0.6f, kFire), Sparks(28, 4.5f, kGold), Debris({"shard_clock"}, 14, 2.4f)}),
        .PF_BlockEffect = Appearing("BlockEffect", kFaint, Sparkles(3, 0.45f)),
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): a false alarm; each std::function frees its callable

}  // namespace

const EffectTemplates& GameEffects() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together. Callers can keep references to the templates, since the table is constant and
    // lives until the program ends.
    static const EffectTemplates templates = MakeTemplates();
    return templates;
}

}  // namespace crumbtrail
