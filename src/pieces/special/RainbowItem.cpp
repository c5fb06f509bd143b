/*
 * Drives a colourless piece that turns and glitters at rest and leaves the clearing to the ability
 * manager. AddTo builds the animator and the glitter and stores pointers to both. Init uses them
 * unchecked, so the piece has to be made by AddTo. In a swap, the partner's type decides which
 * ability runs and who completes.
 */
#include "pieces/special/RainbowItem.h"

#include "foundation/effects/ParticleManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {

Item& RainbowItem::AddTo(SceneObject& object) {
    constexpr float kTurnTime = 14;
    SceneObject& picture = *object.Children().front();
    auto& rainbow = object.Add<RainbowItem>();
    // One loop goes from 0 to -360 degrees in 14 seconds, about 26 degrees a second. Both ends
    // look the same and the easing is linear, so the turn shows no seam.
    rainbow.ani_Rainbow = &object.Add<Animator>().AddState(
        "Turn",
        AnimationClip(kTurnTime).Looping().Rotation(picture, {{0, 0}, {kTurnTime, -360, Ease::Linear}}));
    rainbow.pt_Rainbow = &picture.AddChild("Glitter").Add<ParticleManager>();
    rainbow.pt_Rainbow->AddSystem({.frames = {"fx_sparkle"},
                                   .blend = Blend::Additive,
                                   .rate = 4,
                                   .looping = true,
                                   .lifetime = 0.7f,
                                   .radius = {0.12f, 0.32f},
                                   .size = {0.18f, 0.32f},
                                   .growth = {0, 1, 0}});
    return rainbow;
}

void RainbowItem::Init(Board* board, ItemType type, ColorType /*color*/, int val, bool copy) {
    // It has one picture and no colour, whatever a stage or a tree asks for.
    Item::Init(board, type, ColorType::None, val, copy);
    SetSprite(0);
    SetSpin(1);
    SetGlittering(true);
}

void RainbowItem::SetSpin(float speed) {
    ani_Rainbow->m_Speed = speed;
}

void RainbowItem::SetGlittering(bool glittering) {
    // The first system is the one that AddTo made.
    ParticleSystem& glitter = *pt_Rainbow->m_ListParticle.front();
    if (glittering) {
        glitter.Play();
    } else {
        glitter.Stop();
    }
}

void RainbowItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Rainbow(m_Board, std::move(Complete));
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
    return IsPlainPartner(combinetype) || IsSpecialUpTo(combinetype, ItemType::Rainbow);
}

// Plain pieces and a second rainbow pass Complete on to their ability. The abilities for butterfly
// up to bomb take no action, so Complete follows on the next frame. With any other partner no
// ability runs and Complete is called at once.
void RainbowItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, {});
    if (IsPlainPartner(combinetype)) {
        m_AbilityMgr->Ability_RainbowNormal(m_Board, std::move(Complete));
    } else if (combinetype == ItemType::Rainbow) {
        m_AbilityMgr->Ability_RainbowRainbow(m_Board, std::move(Complete));
    } else if (IsSpecialUpTo(combinetype, ItemType::Bomb)) {
        if (combinetype == ItemType::Butterfly) m_AbilityMgr->Ability_RainbowButterfly(m_Board);
        if (IsLine(combinetype)) m_AbilityMgr->Ability_RainbowLine(m_Board);
        if (combinetype == ItemType::Line_C) m_AbilityMgr->Ability_RainbowCross(m_Board);
        if (combinetype == ItemType::Bomb) m_AbilityMgr->Ability_RainbowBomb(m_Board);
        CompleteLater(0, std::move(Complete));
    } else {
        Complete();
    }
}

void RainbowItem::MissionApply() {
    // Listed in the order of RankOf: line, cross, bomb, rainbow. A butterfly has no rank and
    // reports Rainbow alone.
    ReportWithPair(MissionKind::Rainbow, {MissionKind::Rainbow_Line, MissionKind::Rainbow_Cross,
                                          MissionKind::Rainbow_Bomb, MissionKind::Rainbow_Rainbow});
}

}  // namespace crumbtrail
