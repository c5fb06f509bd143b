/*
 * Sets up the listed particle systems and starts them together. One Play chooses frames from the
 * sheet, the other a tint; both end in Launch, which places the object, plays the systems and
 * schedules its return.
 */
#include "foundation/effects/ParticleManager.h"

#include <algorithm>

#include "platform/draw/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace crumbtrail {

ParticleSystem& ParticleManager::AddSystem(ParticleSettings settings) {
    ParticleSystem& system = Object().AddChild("Particles").Add<ParticleSystem>(std::move(settings));
    m_ListParticle.push_back(&system);
    return system;
}

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
    if (m_One_MatSystem) ChooseFrames(tex_index);
    Launch(pos, z);
}

void ParticleManager::Play(Vec3 pos, Color color, float z) {
    if (m_ListParticle.empty()) LogNotSetUp();
    for (ParticleSystem* system : m_ListParticle) {
        if (!system) continue;
        // Undoes the frame choice that an earlier Play may have left on this pooled object.
        system->m_Settings.animateFrames = false;
        system->ResetFrameRange();
        system->SetStartColor(color);
    }
    Launch(pos, z);
}

void ParticleManager::ChooseFrames(int tex_index) {
    if (m_ListParticle.empty() || m_ImageTotalCnt <= 0 || m_ImageBundleCnt <= 0) {
        LogNotSetUp();
        return;
    }
    for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
        // A null entry still counts as a place. With bundles of 4 and a tex_index of 2 the base is
        // 8, so the system at place 1 takes frame 9 when frames are not random.
        if (m_ListParticle[i])
            ChooseFrames(*m_ListParticle[i], static_cast<int>(i), tex_index * m_ImageBundleCnt);
    }
}

void ParticleManager::ChooseFrames(ParticleSystem& system, int place, int base) const {
    // A frame outside the sheet shows its nearest end.
    if (m_ImageRandom) {
        // A base of 8 with 4 random frames needs a total of 12; with 11 only frame 8 is used.
        const bool fits = base + m_ImageRandomCnt <= m_ImageTotalCnt;
        if (!fits) LogError("이펙트 이미지의 갯수를 벗어난 범위가 입력됨.{}", Object().Name());
        system.SetFrameRange(base, fits ? std::max(m_ImageRandomCnt, 1) : 1);
    } else {
        const bool fits = base + place <= m_ImageTotalCnt;
        if (!fits) LogError("이펙트 index보다 이미지가 적다!{}", Object().Name());
        system.SetFrameRange(fits ? base + place : place, 1);
    }
}

void ParticleManager::LogNotSetUp() const {
    LogError("EffectManager가 세팅되지 않았습니다. : {}", Object().Name());
}

void ParticleManager::Launch(Vec3 pos, float z) {
    Object().SetPosition(pos + Vec3{0, 0, z});
    DestroyItem = 0;
    for (ParticleSystem* system : m_ListParticle) {
        if (!system) continue;
        system->Play();
        // A particle may be born at the very end of the emission, so its lifetime is added.
        // Systems of 1 + 0.5 and 0.8 + 1 seconds give 1.8.
        DestroyItem = std::max(DestroyItem, system->Duration() + system->StartLifetime());
    }
    ScheduleRestore(DestroyItem);
}

}  // namespace crumbtrail
