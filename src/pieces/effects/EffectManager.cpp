/*
 * Turns each request for a visual into a pooled copy of a template, placed under the game field
 * and played at a position. Take hands out the copy, and PlayParticle and PlayTinted start it with
 * either a picture index or a tint. Beams work differently: SendBeam hangs the copy under the
 * sender, moves it to the target, runs an action on arrival and then gives it back to the pool.
 * Colours come from one table indexed by ColorType.
 */
#include "pieces/effects/EffectManager.h"

#include <array>

#include "engine/match/MatchManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/effects/SprAnimManager.h"
#include "pieces/effects/EffectTemplates.h"
#include "pieces/effects/LineEffect.h"
#include "pieces/effects/PieceEffects.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

// Switches and powder bursts both draw on this one template, so copies are made before play needs
// them.
constexpr int kRigsInAdvance = 20;

struct Tints {
    Color bomb, piece, lineBomb;
};

/// By `ColorType`, from `None` to `ORANGE`.
constexpr std::array<Tints, 7> kTints{{
    {kWhite, kWhite, kWhite},
    {Color::Bytes(250, 100, 100), Color::Bytes(253, 98, 101), Color::Bytes(255, 0, 0)},
    {Color::Bytes(200, 200, 50), Color::Bytes(250, 209, 36), Color{1, 0.92f, 0.016f}},
    {Color::Bytes(100, 250, 100), Color::Bytes(89, 223, 40), Color::Bytes(0, 255, 0)},
    {Color::Bytes(100, 100, 250), Color::Bytes(0, 185, 227), Color::Bytes(0, 0, 255)},
    {Color::Bytes(150, 100, 200), Color::Bytes(243, 97, 239), Color::Bytes(220, 0, 255)},
    {Color::Bytes(250, 150, 50), Color::Bytes(255, 167, 9), Color::Bytes(255, 132, 0)},
}};

// The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
// ends.
bool HasTints(ColorType color) {
    return static_cast<std::size_t>(color) < kTints.size();
}

// A colour outside the table is logged and gets the white entry, so callers can use the reference
// in either case.
const Tints& TintsOf(ColorType color) {
    if (HasTints(color)) return kTints[static_cast<std::size_t>(color)];
    LogError("여기를 타는건 문제 있음!!");
    return kTints[0];
}

// Picture lists have no entry for None, so they start one later than the colours: the first real
// colour gives 0 and ORANGE gives 5.
int ImageOf(ColorType color) {
    return static_cast<int>(color) - 1;
}

SceneObject& TakeUnder(const Prefab& prefab, SceneObject& parent) {
    SceneObject& copy = ObjectPool::Instance->GetObject(prefab, parent);
    // Its last use may have been under a piece that was scaled or turned.
    copy.SetLocalScale(1);
    copy.SetLocalRotation(0);
    return copy;
}

// Swells to 1.5 and returns to 1 in 0.2 seconds. It ends at scale 1 whatever the scale was before.
void Pulse(Item& item) {
    constexpr float kSwollen = 1.5f, kBeat = 0.1f;
    SceneObject& piece = item.Object();
    Sequence(piece).Append(TweenScale(piece, kSwollen, kBeat)).Append(TweenScale(piece, 1, kBeat));
}

}  // namespace

void EffectManager::OnFirstFrame() {
    // Take reads the game field through this pointer, so no effect may be played before the first
    // frame has run.
    matchMgr = MatchManager::Instance;
    ObjectPool::Instance->CreatePool(GameEffects().PF_DefaultEffect, kRigsInAdvance);
}

Color EffectManager::GetColor(ColorType color) {
    return TintsOf(color).piece;
}

SceneObject& EffectManager::Take(const Prefab& prefab) {
    return TakeUnder(prefab, *matchMgr->GameField);
}

void EffectManager::PlayParticle(const Prefab& prefab, Vec3 pos, int index) {
    Take(prefab).Get<ParticleManager>()->Play(pos, index);
}

ParticleManager* EffectManager::PlayTinted(const Prefab& prefab, Vec3 pos, Color tint) {
    auto* player = Take(prefab).Get<ParticleManager>();
    player->Play(pos, tint);
    return player;
}

void EffectManager::SwitchEffect(Vec3 pos) {
    Take(GameEffects().PF_DefaultEffect).Get<ItemEffect>()->SwitchEffect(pos);
}

void EffectManager::BrustEffect(Vec3 pos, ColorType color) {
    PounderEffect(pos, color);
    PieceEffect(pos, color);
}

void EffectManager::PounderEffect(Vec3 pos, ColorType color) {
    Take(GameEffects().PF_DefaultEffect).Get<ItemEffect>()->BrustEffect(pos, color);
}

void EffectManager::BrustEffet_NotPiece(Vec3 pos, ColorType color) {
    PounderEffect(pos, color);
}

void EffectManager::PieceEffect(Vec3 pos, ColorType color) {
    PlayParticle(GameEffects().PF_DefaultPiece, pos, ImageOf(color));
}

void EffectManager::LineBombEffect(Vec3 pos, ColorType color) {
    auto* player = Take(GameEffects().PF_LineBombEffect).Get<ParticleManager>();
    // Tints the first layer alone, and before Play, so that the burst starts in that colour.
    // HasTints is asked first because TintsOf would log an error for colours outside the table.
    if (HasTints(color)) player->m_ListParticle.front()->SetStartColor(TintsOf(color).lineBomb);
    player->Play(pos, 0);
}

void EffectManager::TimeBombEffect(Vec3 pos, ColorType color) {
    // The clamp gives None the first picture instead of index -1. Two templates are needed because
    // one is played by picture index and the other by tint.
    PlayParticle(GameEffects().PF_TimeBombEffect, pos,
                 std::clamp(ImageOf(color), 0, ImageOf(ColorType::ORANGE)));
    PlayTinted(GameEffects().PF_TimeBombEffect2, pos, TintsOf(color).bomb);
}

void EffectManager::ChameleonEffect(Vec3 pos) {
    Take(GameEffects().PF_ChameleonEffect).Get<SprAnimManager>()->Play(pos);
}

void EffectManager::BombEffect(Vec3 pos, ColorType color) {
    PlayTinted(GameEffects().PF_BombEffect, pos, TintsOf(color).bomb);
}

void EffectManager::BonusBombEffect(Vec3 pos, ColorType color) {
    PlayTinted(GameEffects().PF_BonusBombEffect, pos, TintsOf(color).bomb);
}

void EffectManager::ButterflyEffect(SceneObject& parent, ColorType color) {
    SceneObject& trail = PlayTinted(GameEffects().PF_ButterflyEffect, Vec3{0}, GetColor(color))->Object();
    // The trail is first played under the field at the origin; keeping its local values and
    // zeroing the position then puts it exactly on the parent.
    trail.SetParent(parent, Keep::Local);
    trail.SetLocalPosition(Vec3{0});
}

ParticleManager* EffectManager::BottleShine(Vec3 pos, ColorType color) {
    return PlayTinted(GameEffects().PF_BottleShine, pos, GetColor(color));
}

void EffectManager::SignEffect(SpriteRenderer* spr, float brightness, float time) {
    // Inside this class the plain name means the method, so the component has to be qualified.
    Take(GameEffects().PF_SignEffect).Get<crumbtrail::SignEffect>()->Play(spr, brightness, time);
}

LineEffect* EffectManager::GetLineEffect() {
    return Take(GameEffects().PF_LineEffect).Get<LineEffect>();
}

void EffectManager::SendBeam(SceneObject& parent, Vec3 to, float time, Action arrive) {
    // Being a child of the sender, the beam shares its scale and rotation.
    SceneObject& beam = TakeUnder(GameEffects().PF_RainbowEffect, parent);
    beam.SetPosition(parent.Position());
    // The end point is fixed at launch; a target that moves meanwhile is not followed. The action
    // runs before the copy goes back to the pool.
    TweenMove(beam, to, time).OnComplete([&beam, arrive = std::move(arrive)] {
        arrive();
        ObjectPool::Instance->Restore(beam);
    });
}

void EffectManager::RainbowEffect(SceneObject& parent, Item* target, float time) {
    // The piece may vanish while the beam is under way, so it is held as an ItemRef and tested on
    // arrival.
    SendBeam(parent, target->Object().Position(), time, [this, piece = ItemRef(target)] {
        if (!piece) return;
        Pulse(*piece.Get());
        PounderEffect(piece->Object().Position(), piece->m_Color);
    });
}

void EffectManager::OwlEffect(SceneObject& parent, Board* target, float time) {
    // An empty cell has no position to aim at, so no beam is sent.
    if (!target->m_Item) return;
    SendBeam(parent, target->m_Item->Object().Position(), time,
             [this, target, piece = ItemRef(target->m_Item)] {
                 // A bomb put into a cell whose piece is bursting would take its place unburst, and the burst
                 // would lose its piece.
                 if (target->m_ItemBrusting) return;
                 if (piece) Pulse(*piece.Get());
                 // The bomb must be in the cell before Brust is called, since that call sets off
                 // what the cell holds.
                 Item* bomb = target->GenItem(ItemType::Bomb, ColorType::Rnd);
                 target->Brust(false, 0, true, false, ItemType::None);
                 PounderEffect(target->GetBoardPos(), bomb->m_Color);
             });
}

}  // namespace crumbtrail
