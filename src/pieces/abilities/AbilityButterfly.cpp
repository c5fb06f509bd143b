// The butterfly's flight, alone and in pairs.
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/abilities/AbilityParts.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/special/ButterFlyItem.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

using namespace abilities;

/// A reserved cell counts as busy: nothing else hits it, its piece stays and later flights pass it over. A
/// piece may still fall into it, or a ring take one in, and either clears the flags as its own when it is
/// done.
void SetReserved(Board* cell, bool reserved) {
    cell->m_ItemBrusting = cell->m_PanelBrusting = cell->m_DropAnim = reserved;
}

/// Carries the flyer along `way` in a second, swaying to one side and the other.
void AddFlight(Sequence& flight, SceneObject& flyer, Vec3 way) {
    constexpr float kTime = 1, kTakeOffSize = 2, kMidwaySize = 1.5f;
    const Vec3 heading = way == Vec3{0} ? way : glm::normalize(way);
    const Vec3 side{-heading.y, heading.x, 0};
    const Vec2 facing{heading.x < 0 ? 1 : -1, 1};

    flyer.SetLocalScale(facing * kTakeOffSize);
    flight.Insert(0, TweenScale(flyer, facing * kMidwaySize, kTime / 2).SetEase(Ease::OutCubic))
        .Insert(kTime / 2, TweenScale(flyer, facing, kTime / 2).SetEase(Ease::InCubic))
        .Insert(0, TweenMove(flyer, way, kTime).SetRelative().SetEase(Ease::Linear))
        .Insert(0, TweenMove(flyer, side / 2.f, kTime / 4).SetRelative())
        .Insert(kTime / 4, TweenMove(flyer, -side, kTime / 2).SetRelative())
        .Insert(kTime * 3 / 4, TweenMove(flyer, side / 2.f, kTime / 4).SetRelative());
}

/// A piece that a landing leaves standing, a jelly monster say, was passed over by the matching while its
/// cell was held, and a line may have formed beside it in the meantime. A cell that the landing set bursting,
/// falling or hitting a panel is looked at again when that ends.
void LookAgainAfterLanding(Board* target) {
    if (target->m_Item && !target->IsBusy()) target->m_MatchingCheck = true;
}

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    StartRoutine(Co_Ability_Butterfly(bd, color, combine));
}

Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    Board* target = GetFlyTargetBoard(bd->m_IsJamBoard);
    if (!target) co_return;

    auto* flyer = static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    flyer->Animation_Fly();
    m_EffectMgr->ButterflyEffect(flyer->Object(), color);
    PlayEffect("butterfly_ready");
    SetReserved(target, true);
    // The target's flags are not the flight's alone: a ring that takes a piece into the target clears them as
    // its own, and the turn would come back with the butterfly still in the air. So the flight holds the turn
    // itself, until what it carries has started.
    ++*Board::s_UnderWay;

    BringForward(*flyer, 1);
    Sequence flight(Object());
    AddFlight(flight, flyer->Object(), target->GetBoardPos() - bd->GetBoardPos());
    flight.OnComplete([=, this, piece = ItemRef(flyer)] {
        Land(piece, bd, target, color, combine);
        --*Board::s_UnderWay;
    });
    co_await NextFrame{};
}

void AbilityManager::Land(ItemRef flyer, Board* from, Board* target, ColorType color, ItemType combine) {
    SetReserved(target, false);
    if (!flyer) return;  // The stage was left during the flight.
    if (from->m_IsJamBoard) target->JamPanelCreate(0);

    if (combine == ItemType::Bomb) {
        SetReserved(target, true);
        Ability_Bomb(target, flyer.Get(), 1, [target, flyer] {
            SetReserved(target, false);
            ComboHit(target);
            LookAgainAfterLanding(target);
            if (flyer) flyer->Destroy();
        });
        return;
    }
    ComboHit(target);
    if (combine == ItemType::Line_X) Ability_LineX(target, color);
    if (combine == ItemType::Line_Y) Ability_LineY(target, color);
    if (combine == ItemType::Line_C) Ability_Cross(target, color);
    LookAgainAfterLanding(target);
    flyer->Destroy();
}

void AbilityManager::Ability_ButterflyButterfly(Board* /*bd*/, ColorType /*color*/) {
    const SwapPair pair;
    const ColorType colorA = pair.a->m_Color, colorB = pair.b->m_Color;
    Spend(pair.a);
    Spend(pair.b);
    for (ColorType color : {colorA, colorA, colorB})
        Ability_Butterfly(pair.cellB, color, ItemType::Butterfly);
}

void AbilityManager::CarryPartner(ItemType kind) {
    const SwapPair pair;
    // The other piece has accepted the butterfly, and so is bursting already.
    const ItemRef butterfly = pair.a->m_ItemType == kind ? pair.b : pair.a;
    const ColorType color = butterfly->m_Color;
    Spend(butterfly);
    Ability_Butterfly(pair.cellB, color, kind);
}

void AbilityManager::Ability_LineXButterfly() {
    CarryPartner(ItemType::Line_X);
}

void AbilityManager::Ability_LineYButterfly() {
    CarryPartner(ItemType::Line_Y);
}

void AbilityManager::Ability_CrossButterfly() {
    CarryPartner(ItemType::Line_C);
}

void AbilityManager::Ability_BombButterfly(Board* /*board*/) {
    CarryPartner(ItemType::Bomb);
}

}  // namespace crumbtrail
