/*
 * Defines the objects that the stage screen takes from the pool. Each `Prefab` at the end pairs a
 * name with a function that assembles one object out of sprites, texts or particles. The moving
 * ones also get an `Animator` with a single clip, whose tracks hold keys of time, value and, where
 * given, the easing towards that value. Moments that the boosters' code must know, such as the
 * blow of the hammer, are constants in the header; the clips use the same constants, so picture
 * and effect change together.
 */
#include "screens/stage/StageTemplates.h"

#include "foundation/effects/ParticleManager.h"
#include "foundation/pool/AnimatorRestore.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"
#include "screens/stage/StageTexts.h"

namespace crumbtrail {

namespace {

// Text ids run on from here in the order of `kShoutLooks`: the six praises are 250 to 255 and the
// shuffle is 256. An entry added to that table would run into 257, which the top bar uses for its
// moves.
constexpr int kFirstPraiseText = 250;
constexpr int kFiveMovesText = 258;
constexpr int kBonusTimeText = 259;
constexpr Vec2 kShoutPlace{0, -20};
/// Words lie over numbers and flying pieces.
constexpr float kShoutZ = -3;

struct ShoutLook {
    Color color, outline;
};

/// The six praises, then the shuffle.
constexpr ShoutLook kShoutLooks[] = {
    {Color::Hex(0xc9f76f), Color::Hex(0x1f6116)},
    {Color::Hex(0x9fe6ff), Color::Hex(0x0d4a86)},
    {kGold, Color::Hex(0x933a04)},
    {Color::Hex(0xffb3d6), Color::Hex(0x8f1f50)},
    {Color::Hex(0xe2b8ff), Color::Hex(0x4f1d86)},
    {kGold, kDarkRed},
    {kWhite, kDarkTeal},
};

// The clip keeps hold of the children it moves, so these must belong to `object` and live as long
// as it does.
void Animate(SceneObject& object, AnimationClip clip) {
    object.Add<Animator>().AddState("Play", std::move(clip));
}

SceneObject& AddGlow(SceneObject& parent, Sprite picture, Vec2 size, Color color) {
    SpriteRenderer& glow = AddPlate(parent, picture, {0, 0}, size);
    glow.m_Color = color;
    // Additive blending adds the colour to what lies beneath, so a glow can brighten the picture
    // but not darken it.
    glow.m_Blend = Blend::Additive;
    return glow.Object();
}

// All seven texts are built on the same spot and `Text_Ani::SetTextAni` shows one of them. The
// clip moves their common parent, so it serves whichever is shown.
void BuildPraise(SceneObject& object) {
    SceneObject& body = object.AddChild("Body");
    body.SetLocalZ(kShoutZ);
    // In the dimmer's colour the glow picture is a soft shade that sets the word off from the
    // board.
    AddPlate(body, "ui_glow", {0, 0}, {760, 300}).m_Color = kDimmerColor;
    auto& praise = object.Add<Text_Ani>();
    for (int text = kFirstPraiseText; const ShoutLook& look : kShoutLooks) {
        TextStyle style = OutlinedText(88, look.outline, look.color);
        style.shadow = {0, -7};
        // Keeps a long word on one line instead of breaking it in two.
        style.wrap = false;
        praise.text_spr.push_back(&AddText(body, text++, style, {0, 0}, {640, 150}).Object());
    }
    // The word pops up by 0.35 s, a little past its size because of `OutBack`, and then holds.
    // From 1.1 s to 1.4 s it grows and fades while it rises from -20 to 50. The rest of the 2
    // seconds is empty, so it is out of sight before it returns to the pool.
    Animate(object, AnimationClip(Text_Ani::kShowTime)
                        .Scale(body, {{0, 0}, {0.35f, 1, Ease::OutBack}, {1.1f, 1.04f}, {1.4f, 1.2f}})
                        .Rotation(body, {{0, -12}, {0.35f, 3, Ease::OutBack}})
                        .Y(body, {{1, kShoutPlace.y}, {1.4f, kShoutPlace.y + 70, Ease::InQuad}})
                        .Alpha(body, {{1.1f, 1}, {1.4f, 0}}));
}

/// A ribbon that sweeps in from the right, stays, and has left at `length`.
void BuildRibbon(SceneObject& object, int text, float length) {
    // `length` must be more than two sweeps, 0.6 s, or the keys would run out of order. With 1.5
    // the ribbon is in by 0.3, rests until 1.2 and is gone at 1.5. Scaled by 1.3 it is 650 wide,
    // so at 700 its near edge is still 375 from the centre, past the end of the 700-wide bars.
    constexpr float kSweep = 0.3f, kOffScreen = 700;
    SceneObject& body = object.AddChild("Body", kShoutPlace);
    body.SetLocalZ(kShoutZ);
    body.SetLocalScale(1.3f);
    AddPlate(body, "ribbon", {0, 0}, {500, 88});
    AddText(body, text, OutlinedText(38, kDarkRed), {0, 8}, {370, 60});
    Animate(object, AnimationClip(length).X(body, {{0, kOffScreen},
                                                   {kSweep, 0, Ease::OutBack},
                                                   {length - kSweep, 0},
                                                   {length, -kOffScreen, Ease::InBack}}));
}

void BuildMoveWarning(SceneObject& object) {
    BuildRibbon(object, kFiveMovesText, 1.5f);
    // `UI_ThreeMatch::MoveWarning` takes this object and keeps no hold of it, so it has to find
    // its own way back to the pool.
    object.Add<AnimatorRestore>();
}

void BuildBonusText(SceneObject& object) {
    BuildRibbon(object, kBonusTimeText, 1.1f);
    object.Add<BaseRestore>();
}

void AddParticles(SceneObject& object, ParticleSettings settings) {
    auto& effect = object.Add<ParticleManager>();
    effect.m_One_MatSystem = false;
    effect.AddSystem(std::move(settings));
}

void BuildStarBurst(SceneObject& object) {
    // The drag brakes the pieces soon after they shoot out, and the last growth value shrinks them
    // before they vanish.
    AddParticles(object, {.frames = {"icon_star", "ui_sparkle"},
                          .burst = 9,
                          .lifetime = {0.35f, 0.55f},
                          .radius = 12,
                          .speed = {180, 340},
                          .drag = 5,
                          .size = {14, 26},
                          .growth = {1, 1, 0.3f},
                          .spin = {-300, 300}});
}

void BuildSteleDebris(SceneObject& object) {
    // The pieces fly up in a fan about the vertical and fall back. One thrown straight up at 360
    // climbs 54 units in 0.3 s and is level with its start again at 0.6 s, the shortest lifetime.
    AddParticles(object, {.frames = {"shard_stele_cover"},
                          .burst = 22,
                          .lifetime = {0.6f, 0.9f},
                          .direction = {20, 160},
                          .speed = {120, 360},
                          .gravity = {0, -1200},
                          .size = {16, 30},
                          .rotation = {0, 360},
                          .spin = {-400, 400}});
}

void BuildHammer(SceneObject& object) {
    // The hand holds the end of the handle, and the picture is turned upright on it.
    constexpr float kReach = 105, kEnd = 0.9f;
    // The object stands `kHammerOffset` away from the cell, so taking that off turns a place
    // beside the cell into one in the object's own space: {105, 45} - {300, -150} = {-195, 195}.
    // At the blow the hand is turned by 90 degrees, so a point `kReach` up the handle lies 105 to
    // the left of the grip, at {0, 45} from the cell.
    const Vec2 grip = Vec2{kReach, 45} - kHammerOffset;
    SceneObject& hand = object.AddChild("Hand");
    AddIcon(hand, "icon_hammer", {0, kReach - 35}, 170).Object().SetLocalRotation(35);
    // The hand arrives at 0.28 s, draws back until 0.42 s, and speeds up into the blow at
    // `kHammerStrike`. It then springs back to 60 degrees and fades. The key of the blow must keep
    // that constant, which the header gives as the time of the hit.
    Animate(
        object,
        AnimationClip(kEnd)
            .X(hand, {{0, 0}, {0.28f, grip.x, Ease::OutCubic}})
            .Y(hand, {{0, 0}, {0.28f, grip.y, Ease::OutCubic}})
            .Rotation(hand,
                      {{0, 10}, {0.42f, -35}, {kHammerStrike, 90, Ease::InCubic}, {0.7f, 60, Ease::OutQuad}})
            .Alpha(hand, {{0, 0}, {0.1f, 1}, {0.72f, 1}, {kEnd, 0}}));
}

void BuildBomb(SceneObject& object) {
    constexpr float kEnd = kBombLanding + kBombFuse;
    SpriteRenderer& bomb = AddIcon(object, "icon_bomb", {0, 0}, 104);
    SceneObject& body = bomb.Object();
    // The bomb bounces to rest at 0.38 s, then swells and brightens for the 0.12 s of the fuse, so
    // the clip ends at 0.5 s, when it goes off. Capturing the reference `bomb` binds to the
    // component itself, not to the local name, so the track stays valid after this function
    // returns.
    Animate(object,
            AnimationClip(kEnd)
                .Y(body, {{0, 300}, {kBombLanding, -8, Ease::OutBounce}})
                .Rotation(body, {{0, 40}, {kBombLanding, 0}})
                .Scale(body, {{0, 1.5f}, {kBombLanding, 1, Ease::OutQuad}, {kEnd, 1.5f}})
                .Alpha(body, {{0, 0}, {0.06f, 1}})
                .Track([&bomb](float light) { bomb.m_Brightness = light; }, {{kBombLanding, 0}, {kEnd, 3}}));
}

void BuildThunder(SceneObject& object) {
    // The bolt grows while it hovers, flickers once around 0.3 s, and from `kCharged` on drops
    // from 115 to 0 in 0.15 s. The rays share the motion of the body and add only their own turn,
    // which is linear to stay even.
    constexpr float kCharged = 0.5f, kEnd = 0.65f, kHover = 90;
    SceneObject& body = object.AddChild("Body");
    SceneObject& rays = AddGlow(body, "ui_rays", {260, 260}, kGold);
    SpriteRenderer& bolt = AddIcon(body, "icon_thunder", {0, 0}, 140);
    Animate(object, AnimationClip(kEnd)
                        .Scale(body, {{0, 0}, {0.25f, 1, Ease::OutBack}, {kCharged, 1.15f}, {kEnd, 0.6f}})
                        .Y(body, {{0, kHover}, {kCharged, kHover + 25}, {kEnd, 0, Ease::InCubic}})
                        .Rotation(rays, {{0, 0}, {kEnd, 120, Ease::Linear}})
                        .Track([&bolt](float light) { bolt.m_Brightness = light; },
                               {{0.2f, 0}, {0.3f, 1}, {0.4f, 0}, {kEnd, 2}}));
}

}  // namespace

// The header's `extern` declarations give these constants external linkage; without them a `const`
// at namespace scope would be private to one source file. This prefab is a bare sprite, which gets
// its picture when it is taken.
const Prefab PF_GetMissionItem("GetMissionItem", [](SceneObject& object) { object.Add<SpriteRenderer>(); });
const Prefab PF_ScoreText("ScoreText", [](SceneObject& object) { object.Add<Label>("", OutlinedText(28)); });
const Prefab PF_TextCombo("TextCombo", BuildPraise);
const Prefab PF_TextBonus("TextBonus", BuildBonusText);
const Prefab PF_MoveWarning("MoveWarning", BuildMoveWarning);
const Prefab PF_GetStarEffect("GetStarEffect", BuildStarBurst);
const Prefab PF_StelePiece("StelePiece", BuildSteleDebris);
const Prefab PF_Cash_Hammer("Cash_Hammer", BuildHammer);
const Prefab PF_Cash_Bomb("Cash_Bomb", BuildBomb);
const Prefab PF_Cash_Thunder("Cash_Thunder", BuildThunder);

}  // namespace crumbtrail
