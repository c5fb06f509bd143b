/*
 * Shows what appears over the board: score numbers, praise, star bursts and the pieces that fly to
 * the goals. Each effect comes from the pool through `TakeEffect`, which clears what the last use
 * left on it. Score numbers and goal pieces are placed with `OverBoard`, since board and interface
 * are seen by different cameras. Both kinds of goal flight end in `Co_FlyToGoal`, which returns
 * the piece to the pool and then calls the caller's action.
 */
#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/game/Cheat.h"
#include "foundation/game/GameManager.h"
#include "foundation/motion/Bezier.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Time.h"
#include "screens/kit/Look.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/StageTemplates.h"
#include "screens/stage/StageTexts.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

namespace {

constexpr int kLeastPraisedCombo = 4;
// Indexed with the same number that `SetTextAni` gets, so the order must match the praise texts of
// `Text_Ani`.
constexpr const char* kPraiseSounds[Text_Ani::kPraiseCount] = {"compose_well_done", "compose_perfect",
                                                               "compose_victory",   "compose_fantastic",
                                                               "compose_amazing",   "compose_follow me"};
constexpr float kBonusTextTime = 1.1f;
constexpr Vec2 kGoalPieceSize{72, 72};
constexpr int kSteleDebrisPictures = 3;
/// Where a stele's debris starts, in the interface's world, by `SteleType` from 1.
constexpr Vec2 kSteleDebrisBoxes[] = {
    {0.252f, 0.126f}, {0.126f, 0.252f}, {0.252f, 0.252f}, {0.378f, 0.252f}, {0.252f, 0.378f}};

struct ScoreColors {
    Color text, outline;
};

// For the six named colors the outline is about half the fill in each channel, such as 255, 40, 40
// with 125, 20, 20. Any other type gets white on dark gray.
ScoreColors ScoreColorsOf(ColorType type) {
    switch (type) {
        case ColorType::RED: return {Color::Bytes(255, 40, 40), Color::Bytes(125, 20, 20)};
        case ColorType::YELLOW: return {Color::Bytes(255, 255, 0), Color::Bytes(125, 125, 0)};
        case ColorType::GREEN: return {Color::Bytes(16, 228, 16), Color::Bytes(8, 114, 8)};
        case ColorType::BLUE: return {Color::Bytes(0, 160, 255), Color::Bytes(0, 80, 125)};
        case ColorType::PURPLE: return {Color::Bytes(255, 0, 255), Color::Bytes(125, 0, 125)};
        case ColorType::ORANGE: return {Color::Bytes(255, 125, 0), Color::Bytes(125, 60, 0)};
        default: return {kWhite, Color::Bytes(56, 58, 58)};
    }
}

}  // namespace

// Goes by way of the screen: the point where the match camera shows the position is turned back
// into a world position for the interface's camera.
Vec3 UI_ThreeMatch::OverBoard(Vec3 onBoard) {
    const GameManager& game = *GameManager::Instance;
    return game.UICamera->ScreenToWorld(game.MatchCamera->WorldToScreen(onBoard));
}

SceneObject& UI_ThreeMatch::TakeEffect(const Prefab& prefab) {
    SceneObject& effect = ObjectPool::Instance->GetObject(prefab, *m_EffectLayer);
    // Tweens are stopped before the reset, as one still running would overwrite the values set
    // below. The reset itself is needed because effects come back changed: a score number ends at
    // alpha 0 and a goal piece ends rotated.
    KillTweens(effect);
    effect.SetLocalPosition(Vec3{0});
    effect.SetLocalScale(1);
    effect.SetLocalRotation(0);
    effect.SetAlpha(1);
    return effect;
}

// `pos` is passed on without `OverBoard`, so it must already be in the interface's world.
void UI_ThreeMatch::PlayStarBurst(Vec3 pos) {
    TakeEffect(PF_GetStarEffect).Get<ParticleManager>()->Play(pos, 0);
}

void UI_ThreeMatch::ScoreText(int Score, Vec3 pos, ColorType type) {
    SceneObject& number = TakeEffect(PF_ScoreText);
    Label& label = *number.Get<Label>();
    const ScoreColors colors = ScoreColorsOf(type);
    label.SetText(std::to_string(Score));
    label.SetStyle(OutlinedText(label.Style().size, colors.outline, colors.text));
    // Has to come before the sequence is built, which reads the height of the number to work out
    // where its rise ends.
    number.SetPosition(OverBoard(pos));
    number.SetLocalScale(0);
    // The number grows to 1.5 by 0.2 s and settles at 1 by 0.4 s. The inserted tweens count from
    // the start: it rises from 0.5 to 0.9 s and fades from 0.7 to 1 s. The interval stretches the
    // whole to 2.4 s, and only then does the number return to the pool.
    Sequence(number)
        .Append(TweenScale(number, 1.5f, 0.2f).SetEase(Ease::OutCubic))
        .Append(TweenScale(number, 1, 0.2f).SetEase(Ease::OutBack))
        .AppendInterval(2)
        .Insert(0.5f, TweenMoveY(number, number.Position().y + 0.1f, 0.4f).SetEase(Ease::OutQuad))
        .Insert(0.7f, TweenAlpha(number, 0, 0.3f))
        .OnComplete([&number] { ObjectPool::Instance->Restore(number); });
}

void UI_ThreeMatch::ComboText(int combo) {
    if (combo < kLeastPraisedCombo) return;
    // A combo of 4 gives praise 0 and one of 5 gives praise 1. Combos past the end of the list
    // keep the last praise.
    const int praise = std::min(combo - kLeastPraisedCombo, Text_Ani::kPraiseCount - 1);
    TakeEffect(PF_TextCombo).Get<Text_Ani>()->SetTextAni(praise);
    PlayEffect(kPraiseSounds[praise]);
}

void UI_ThreeMatch::ShufflingText() {
    TakeEffect(PF_TextCombo).Get<Text_Ani>()->SetTextAni(Text_Ani::kShuffle);
}

void UI_ThreeMatch::BonusTime() {
    if (Cheat::Instance->ShowLeftMove) Stage->SetText(std::to_string(MatchMgr->m_CSD.limit_Move));
    TakeEffect(PF_TextBonus).Get<BaseRestore>()->SetRestoreTime(kBonusTextTime);
}

SpriteRenderer& UI_ThreeMatch::TakeGoalPiece(SceneObject* target, const std::string& picture) {
    SceneObject& piece = TakeEffect(PF_GetMissionItem);
    // Without a target the piece stays at the origin of the effect layer, where `TakeEffect` put
    // it.
    if (target) piece.SetPosition(OverBoard(target->Position()));
    auto& sprite = *piece.Get<SpriteRenderer>();
    sprite.m_Sprite = picture;
    return sprite;
}

void UI_ThreeMatch::GetMissionItemAnim(SceneObject* target, int index, MissionKind kind, int sequence,
                                       bool scale, const Action& action) {
    SpriteRenderer& piece = TakeGoalPiece(target, GoalItem::GetMissionSpriteName(kind));
    // Stele pieces come from the same prefab and clear this size, so each kind has to set its own
    // on every use.
    piece.m_Size = kGoalPieceSize;
    StartRoutine(Co_GoalFlight(&piece.Object(), index, sequence, scale, action));
}

void UI_ThreeMatch::GetMissionItemAnim_Stele(SceneObject* target, int index, MissionKind kind, int sequence,
                                             bool scale, SteleType steletype, const Action& action) {
    // Types count from 1: type 3 takes the picture ending in `_03` and the third debris box. A
    // value outside 1 to 5 has no box.
    const int type = static_cast<int>(steletype);
    SpriteRenderer& piece =
        TakeGoalPiece(target, fmt::format("{}_0{}", GoalItem::GetMissionSpriteName(kind), type));
    piece.m_Size.reset();

    auto& debris = *TakeEffect(PF_StelePiece).Get<ParticleManager>();
    for (ParticleSystem* system : debris.m_ListParticle) {
        // The boxes are in world units and the particles in interface units. The box is set before
        // each `Play`, because a pooled burst may have served another type.
        system->m_Settings.box = kSteleDebrisBoxes[type - 1] * kInterfaceUnitsPerWorldUnit;
    }
    debris.Play(piece.Object().Position(), kSteleDebrisPictures);
    StartRoutine(Co_SteleFlight(&piece.Object(), index, sequence, scale, action));
}

Routine UI_ThreeMatch::Co_GoalFlight(SceneObject* piece, int index, int sequence, bool scale, Action action) {
    if (scale) {
        TweenScale(*piece, 1.5f, 0.2f).SetLoops(2, LoopStyle::Yoyo);
        // The tween takes 0.2 s up and 0.2 s back, and only the first half is awaited, so the
        // piece sets off at its largest and shrinks in flight.
        co_await Seconds{0.2f};
    }
    co_await Co_FlyToGoal(piece, index, sequence, action);
}

Routine UI_ThreeMatch::Co_SteleFlight(SceneObject* piece, int index, int sequence, bool scale,
                                      Action action) {
    constexpr float kTilt = 10, kSwing = 0.1f;
    if (scale) TweenScale(*piece, 1.3f, 0.2f);
    Sequence shake(*piece);
    // One swing to the left, six between the sides and one back to upright make 0.8 s. An even
    // number of loops ends on the left again, where the last swing begins.
    shake.Append(TweenRotation(*piece, -kTilt, kSwing).SetEase(Ease::Linear))
        .Append(TweenRotation(*piece, kTilt, kSwing).SetEase(Ease::Linear).SetLoops(6, LoopStyle::Yoyo))
        .Append(TweenRotation(*piece, 0, kSwing).SetEase(Ease::Linear));
    while (shake.IsPlaying()) co_await NextFrame{};
    if (scale) TweenScale(*piece, 1, 0.2f);
    PlayEffect("object_down");
    co_await Co_FlyToGoal(piece, index, sequence, action);
}

// Moves the piece along a curve with one control point, turning it once on the way. `index` picks
// the goal, and a higher `sequence` starts slower, so pieces sent off together arrive one after
// another.
Routine UI_ThreeMatch::Co_FlyToGoal(SceneObject* piece, int index, int sequence, Action action) {
    // The first piece starts at 0.02 and the second at 0.017. From `sequence` 7 on the start speed
    // is 0, and only the acceleration gets the piece to its goal. At a steady rate that takes
    // about 1.8 s, against 0.7 s for the first.
    constexpr float kFirstSpeed = 0.02f, kStagger = 0.003f, kAcceleration = 0.01f, kBendX = 0.9f;
    const Vec3 start = piece->Position();
    const Vec3 end = m_ListGoalItem.at(index)->Object().Position();
    // The curve bends toward a point 0.9 to the right of the interface's camera, at the mean
    // height of start and goal, taken relative to that camera.
    const Vec3 bend = Vec3{kBendX, (start.y + end.y) / 2, 0} + GameMgr->UICamera->Object().Position();
    // The speed is a share of the way in a sixtieth of a second, whatever the display's rate.
    float speed = std::max(0.f, kFirstSpeed - kStagger * sequence);
    for (float t = 0;;) {
        speed += Time::Delta() * kAcceleration;
        t += speed * Time::Delta() / Time::kFrame;
        // Leaves before the piece is placed, so it is never drawn past the goal.
        if (t > 1) break;
        piece->SetLocalRotation(t * 360);
        piece->SetPosition(Bezier::Bezier2(start, bend, end, t));
        co_await NextFrame{};
    }
    ObjectPool::Instance->Restore(*piece);
    // Runs after the piece is back in the pool, so the action must not count on it. An empty
    // action is skipped.
    if (action) action();
}

}  // namespace crumbtrail
