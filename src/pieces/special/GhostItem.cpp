/*
 * Hands a hit and a swap alike to the ghost ability of the ability manager, whose last argument
 * tells them apart: false for a hit, true for a swap. The picture and its frame animation sit on
 * the object's first child. Looks change by sprite index, with the animation or the tweens stopped
 * alongside.
 */
#include "pieces/special/GhostItem.h"

#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

Item& GhostItem::AddTo(SceneObject& object) {
    constexpr float kFramesPerSecond = 10;
    // The animation is added before the item, because OnCreate looks it up and the other methods
    // use the pointer unchecked.
    object.Children().front()->Add<SpriteAnimation>(
        std::vector<Sprite>{"ghost_1", "ghost_2", "ghost_3", "ghost_2"}, kFramesPerSecond);
    auto& ghost = object.Add<GhostItem>();
    // The order matters: InitSprite picks index 0 and SetBrustSprite index 1.
    ghost.List_KindSprite = {"ghost", "ghost_burst"};
    return ghost;
}

void GhostItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void GhostItem::Init(Board* board, ItemType type, ColorType /*color*/, int val, bool /*copy*/) {
    Item::Init(board, type, ColorType::None, val, false);
    InitSprite();
}

void GhostItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), false);
}

bool GhostItem::CheckCombine(ItemType combinetype) const {
    return IsPlainPartner(combinetype) || IsSpecialUpTo(combinetype, ItemType::Rainbow);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
    // The base gets an empty action, so Complete is left for one of the two branches below.
    Item::CombineBrust(combinetype, {});
    if (CheckCombine(combinetype)) {
        m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), true);
    } else {
        Complete();
    }
}

void GhostItem::InitSprite() {
    Animation_Stop();
    SetSprite(0);
}

void GhostItem::SetBrustSprite() {
    SetSprite(1);
    KillTweens(m_SpriteRender->Object());
}

void GhostItem::Animation_play() {
    SpriteAnim->ResetToBeginning();
}

void GhostItem::Animation_Stop() {
    SpriteAnim->SetEnabled(false);
}

void GhostItem::StartSound() {
    PlayEffect("owl");
    m_EffectMgr->BombEffect(Object().Position(), ColorType::None);
}

}  // namespace crumbtrail
