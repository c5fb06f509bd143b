/*
 * Runs small effects: shine and powder particles, a flashing copy of a picture, a beam whose point
 * follows an object, and a player that fires its whole list of systems. ItemEffect stops
 * everything, plays one system and schedules its return. SignEffect ends through a routine and
 * RainbowEffect through a scheduled restore; both clean up with Release when disabled.
 */
#include "pieces/effects/PieceEffects.h"

#include "foundation/effects/ParticleManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

constexpr float kRigDepth = -1;
constexpr float kShineTime = 1;
constexpr float kPowderTime = 1.5f;
constexpr Vec3 kSignOffset{0, 0, -0.01f};
constexpr float kSignBlink = 0.1f;
constexpr Vec3 kBeamPointOffset{0, 0, -2};

// The list puts orange first, unlike the enum, so the entry cannot be computed from the colour's
// value. The list needs at least six entries.
int PowderEntry(ColorType color, int entries) {
    switch (color) {
        case ColorType::ORANGE: return 0;
        case ColorType::RED: return 1;
        case ColorType::YELLOW: return 2;
        case ColorType::PURPLE: return 3;
        case ColorType::BLUE: return 4;
        case ColorType::GREEN: return 5;
        default: return Random::Int(0, entries);
    }
}

/// For an effect that hangs under a piece. When the piece goes, the effect's own flag would stay on, and the
/// pool would take it to be in use.
void Release(SceneObject& effect) {
    KillTweens(effect);
    effect.SetActive(false);
}

}  // namespace

void ItemEffect::Reset(Vec3 pos) {
    Object().SetPosition(pos);
    for (ParticleSystem* system : {touch, Switching_Circle, Switching_Shine, brustRing, Powder, Flash})
        system->Stop();
}

void ItemEffect::SwitchEffect(Vec3 pos) {
    // Shifts the given depth by -1, whereas BrustEffect replaces it: a z of 0.5 becomes -0.5 here
    // and -1 there.
    Reset(pos + Vec3{0, 0, kRigDepth});
    Switching_Shine->Play();
    ScheduleRestore(kShineTime);
}

void ItemEffect::BrustEffect(Vec3 pos, ColorType color) {
    Reset({pos.x, pos.y, kRigDepth});
    Powder->SetStartColor(m_ListColor[PowderEntry(color, static_cast<int>(m_ListColor.size()))]);
    Powder->Play();
    ScheduleRestore(kPowderTime);
}

void SignEffect::OnCreate() {
    m_Sr = Object().Get<SpriteRenderer>();
}

void SignEffect::Play(SpriteRenderer* render, float brightness, float time) {
    // Without these two calls an earlier run's timer could end the new one early, and its colour
    // tween would compete with the new one.
    KillTweens(Object());
    StopRoutines();
    Object().SetParent(render->Object());
    Object().SetLocalPosition(kSignOffset);
    Object().SetLocalScale(1);
    Object().SetLocalRotation(0);
    m_Sr->m_Sprite = render->m_Sprite;
    m_Time = time;
    // If the object is not live after being attached, no routine is started to end the effect, so
    // it goes back at once.
    if (IsLive()) {
        StartRoutine(Co_AdditiveEffect(brightness));
    } else {
        Restore();
    }
}

Routine SignEffect::Co_AdditiveEffect(float brightness) {
    m_Sr->m_Color = kBlack;
    // Each flash takes 0.2 seconds, up and back. The loop has no end of its own; OnDisable or the
    // next Play kills it.
    TweenColor(*m_Sr, {brightness, brightness, brightness, 1}, kSignBlink)
        .SetLoops(kLoopForever, LoopStyle::Yoyo);
    co_await Seconds{m_Time};
    Restore();
}

void SignEffect::OnDisable() {
    Release(Object());
}

void RainbowEffect::SetInfo(SceneObject* start, SceneObject* end, float /*dis*/, float time, float /*z*/) {
    m_Start = start;
    m_End = end;
    // Places the point right away instead of leaving it at its old position until the next frame.
    // `end` is read each frame, so it must stay alive until the beam is disabled.
    OnFrame();
    ScheduleRestore(time);
}

void RainbowEffect::OnFrame() {
    if (m_End) m_Point->Object().SetPosition(m_End->Position() + kBeamPointOffset);
}

void RainbowEffect::OnDisable() {
    m_Start = m_End = nullptr;
    Release(Object());
}

void AxeEffect::PlayParticle() {
    for (ParticleSystem* system : axeParticle->m_ListParticle) {
        if (system) system->Play();
    }
}

}  // namespace crumbtrail
