/*
 * Shows a count on the piece and lowers it by one at each SwitchingApply event, which reaches it
 * between OnEnable and OnDisable. Init and the event both go through SetTimeBombCnt, so m_Value
 * and the label change together.
 */
#include "pieces/collectables/TimeBombItem.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

namespace {

constexpr int kWarningCount = 5;
constexpr float kPulseScale = 1.5f, kPulseTime = 0.3f;

constexpr Vec3 kDialCentre{0, -0.04f, -0.001f};
constexpr Vec2 kDialSize{0.38f, 0};
constexpr float kDigitSize = 0.3f;
constexpr Color kDigits{0.29f, 0.14f, 0.06f, 1};

}  // namespace

void TimeBombItem::OnCreate() {
    Item::OnCreate();
    SceneObject& dial = m_SpriteRender->Object().AddChild("Count");
    dial.SetLocalPosition(kDialCentre);
    m_TextMesh = &dial.Add<Label>("", TextStyle{.size = kDigitSize, .wrap = false}, kDialSize);
    m_TextMesh->m_Face = FontFace{};
    m_TextMesh->m_Color = kDigits;
}

void TimeBombItem::OnEnable() {
    Counted::OnEnable();
    MatchManager::SwitchingApply->Join(this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    Counted::OnDisable();
    MatchManager::SwitchingApply->Leave(this);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    StopPulse();
    // Has to be set before SetTimeBombCnt, which uses it up; a recycled bomb would otherwise tick
    // on its starting count.
    firstset = true;
    SetTimeBombCnt(copy ? val : m_MatchMgr->m_CSD.TimeBomb_FirstCount);
}

void TimeBombItem::Brust(Action Complete, ItemType /*type*/) {
    m_EffectMgr->TimeBombEffect(m_Board->GetBoardPos(), m_Color);
    PlayEffect("timebomb_destroy");
    Complete();
}

void TimeBombItem::SetTimeBombCnt(int moves) {
    m_Value = moves;
    m_TextMesh->SetText(std::to_string(moves));
    // The exchange clears firstset whatever the count is. After that, going from 7 to 6 is silent
    // and from 6 to 5 ticks.
    if (std::exchange(firstset, false) || moves > kWarningCount) return;

    StopPulse();
    // The two loops swell the piece to 1.5 and bring it back.
    m_Pulse = TweenScale(Object(), kPulseScale, kPulseTime).SetLoops(2, LoopStyle::Yoyo);
    PlayEffect("timebomb_ticking");
}

void TimeBombItem::StopPulse() {
    // A pooled copy may still be pulsing from its last use.
    if (!m_Pulse.IsPlaying()) return;
    m_Pulse.Kill();
    Object().SetLocalScale(1);
}

}  // namespace crumbtrail
