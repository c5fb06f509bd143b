#pragma once

#include <vector>

#include "foundation/pool/BaseRestore.h"
#include "foundation/stage/StageEnums.h"
#include "platform/core/Math.h"

namespace crumbtrail {

class ParticleManager;
class ParticleSystem;
class SpriteRenderer;

/// Hands its object back a fixed time after it was enabled.
class EffectRestore : public BaseRestore {
public:
    void OnEnable() override { ScheduleRestore(RestoreTime); }

    float RestoreTime = 1;
};

/// The rig that plays a piece's swap shine and burst powder.
class ItemEffect : public BaseRestore {
public:
    /// Moves there and stops every system.
    void Reset(Vec3 pos);
    void SwitchEffect(Vec3 pos);
    /// A piece without a colour gets powder of any.
    void BrustEffect(Vec3 pos, ColorType color);

    ParticleSystem* touch = nullptr;
    ParticleSystem* Switching_Circle = nullptr;
    ParticleSystem* Switching_Shine = nullptr;
    ParticleSystem* brustRing = nullptr;
    ParticleSystem* Powder = nullptr;
    ParticleSystem* Flash = nullptr;
    /// Orange, red, yellow, purple, blue, green.
    std::vector<Color> m_ListColor;
};

/// A flashing copy of a piece's picture, laid over it. It goes back to the pool when its time is up or the
/// piece leaves, whichever comes first.
class SignEffect : public BaseRestore {
public:
    void Play(SpriteRenderer* render, float brightness, float time);

    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Co_AdditiveEffect(float brightness);

    SpriteRenderer* m_Sr = nullptr;
    float m_Time = 0;
};

/// The object of a beam. Its flight ends when it is disabled; given an end, its point follows that.
class RainbowEffect : public BaseRestore {
public:
    void SetInfo(SceneObject* start, SceneObject* end, float dis, float time, float z);
    void ReStore() { Restore(); }

    void OnFrame() override;
    void OnDisable() override;

    SpriteRenderer* m_Point = nullptr;
    SceneObject* m_Start = nullptr;
    SceneObject* m_End = nullptr;
};

/// Fires every system of a particle player where it stands.
class AxeEffect : public Component {
public:
    void PlayParticle();

    ParticleManager* axeParticle = nullptr;
};

}  // namespace crumbtrail
