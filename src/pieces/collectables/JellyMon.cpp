#include "pieces/collectables/JellyMon.h"

#include "engine/Flight.h"
#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectLayers.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

namespace {

constexpr int kTutorialStage = 323, kTutorialPage = 11;
constexpr Flight kJump{.seconds = 1, .peakScale = 2};
constexpr int kSmashRange = 1;

/// Rings that keep spreading from a monster that wants to be tapped.
ParticleSettings TapInvitation() {
    constexpr float kPeriod = 0.8f;
    ParticleSettings rings = layers::SelfStarting(layers::Wave(1.7f * kCellSize, kPeriod));
    rings.duration = kPeriod;
    rings.looping = true;
    return rings;
}

bool HoldsFood(const Board& cell) {
    return cell.m_Item && IsFood(cell.m_Item->m_ItemType);
}

/// Takes the monster that jumped off the board, and leaves a hungry one where it landed.
void Resettle(ItemRef jumper, Board* target, ColorType color) {
    JellyMon::m_BrustJellyMon = nullptr;
    if (jumper) {
        Board* origin = jumper->m_Board;
        origin->ItemDestroy();
        // A food cannot be smashed, and a chain of abilities can let the board refill before the smash is
        // over; a food that the new monster took the place of would be lost to its goal. Then it stays where
        // it was.
        if (HoldsFood(*target)) target = origin;
    }
    if (HoldsFood(*target)) return;
    target->GenItem(ItemType::JellyMon, color);
    // It is made in place and lands nowhere, so nothing else looks at its cell: what the smash could not
    // break, or what stands beside the cell it never left, may now make a line with it.
    target->m_MatchingCheck = true;
}

}  // namespace

void JellyMon::ResetForStage() {
    m_BrustJellyMon = nullptr;
    JellyMon_Fly = false;
    firstFullJellyMon = true;
}

void JellyMon::OnCreate() {
    FlipbookItem::OnCreate();
    SceneObject& rings = Object().AddChild("TouchEffect");
    rings.SetLocalZ(-0.01f);
    TouchEffect = &rings.Add<ParticleSystem>(TapInvitation());
}

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_EatCnt = 0;
    Item::Init(board, type, color, val, false);
    m_BrustJellyMon = nullptr;
    TouchEffect->Object().SetActive(false);
}

void JellyMon::SetSprite(int index) {
    FlipbookItem::SetSprite(index);
    if (m_IsFull()) m_SpriteRender->m_Sprite = Variant("_full");
}

void JellyMon::Animation_Eat() {
    static constexpr std::string_view kEatFrames[] = {"_1", "_2", "_1", "_2", ""};
    EatAnim = true;
    PlayFrames(kEatFrames);
    PlayEffect("jellymon_eat");
}

void JellyMon::OnFrame() {
    if (!EatAnim || IsPlayingFrames()) return;
    EatAnim = false;
    if (m_IsFull()) SetFullSprite();
}

void JellyMon::SetFullSprite() {
    SetColor(m_Color);
    TouchEffect->Object().SetActive(true);
    if (!firstFullJellyMon || m_MatchMgr->m_StageIndex != kTutorialStage) return;
    firstFullJellyMon = false;
    StartRoutine(Co_Tutorial_323_11());
}

void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCnt = eatcnt;
    if (m_IsFull()) SetFullSprite();
}

Routine JellyMon::Co_Tutorial_323_11() {
    while (m_MatchMgr->m_StepType != StepType::Wait) {
        if (m_MatchMgr->m_StepType == StepType::Clear || m_MatchMgr->m_StepType == StepType::Fail) co_return;
        co_await NextFrame{};
    }
    if (m_UIMgr->Tutorial_PointAt(kTutorialStage, kTutorialPage, m_Board->X, m_Board->Y)) {
        m_UIMgr->Tutorial_Start(kTutorialStage, kTutorialPage, kTutorialPage);
    }
}

void JellyMon::OnRelease() {
    Item::OnRelease();
    // A tap that spent a booster on this cell has set the booster's move going by now, so it selects nothing.
    if (!m_MatchMgr->IsAtRest()) return;
    if (SwitchingTouch || !m_IsFull() || JellyMon_Fly) return;
    Select(m_BrustJellyMon == nullptr);
}

void JellyMon::Select(bool selected) {
    m_UIMgr->JellyMon_Select(selected);
    m_MatchMgr->m_TouchState = selected ? TouchState::JellyMonDrop : TouchState::Switching;
    m_BrustJellyMon = selected ? this : nullptr;
    if (selected && m_UIMgr->isTutorial()) m_UIMgr->Tutorial_End();
}

void JellyMon::JellyMonDrop(Board* bd) {
    if (SwitchingTouch || JellyMon_Fly || m_BrustJellyMon == nullptr) return;
    if (bd->Holds(ItemType::JellyMon)) return;
    m_BrustJellyMon->Jump(bd);
}

void JellyMon::Jump(Board* target) {
    JellyMon_Fly = true;
    m_MatchMgr->m_MoveInFlight = true;
    TouchEffect->Object().SetActive(false);
    PlayEffect("jellymon_jump");
    m_UIMgr->JellyMon_Select(false);
    kJump.Start(Object(), Object().Position(), target->GetBoardPos()).OnComplete([this, target] {
        Smash(target);
    });
}

void JellyMon::Smash(Board* target) {
    JellyMon_Fly = false;
    m_MatchMgr->m_TouchState = TouchState::Switching;
    if (m_Board->m_IsJamBoard) target->JamPanelCreate(0);
    Animation_Stop();
    m_EatCnt = 0;
    SetColor(GetColorRandom(false));
    m_AbilityMgr->Ability_JellyMon(target, kSmashRange, [self = ItemRef(this), target, color = m_Color] {
        Resettle(self, target, color);
    });
}

}  // namespace crumbtrail
