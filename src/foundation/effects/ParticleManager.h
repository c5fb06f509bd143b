#pragma once

#include <vector>

#include "foundation/pool/BaseRestore.h"
#include "platform/core/Math.h"

namespace crumbtrail {

class ParticleSystem;
struct ParticleSettings;

/// A pooled particle effect. It plays once and returns to the pool when its last particle is gone.
class ParticleManager : public BaseRestore {
public:
    /// The depth that puts an effect in front of the pieces.
    static constexpr float kInFront = -2;

    /// For building a template: puts a system on a new child and lists it.
    ParticleSystem& AddSystem(ParticleSettings settings);

    /// Plays at `pos`, moved by `z` in depth, with the frames of bundle `tex_index`.
    void Play(Vec3 pos, int tex_index, float z = kInFront);
    /// Plays tinted instead.
    void Play(Vec3 pos, Color color, float z = kInFront);
    /// Changes nothing: the systems keep the emission shapes of their template.
    void SetShapeBox(Vec3 /*size*/) {}

    /// Null entries are skipped.
    std::vector<ParticleSystem*> m_ListParticle;
    /// The systems share one sheet, which is cut into bundles. Off: a texture index is ignored.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    /// On: particles take any of the first `m_ImageRandomCnt` frames of the bundle. Off: system i takes its
    /// frame i.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    /// Seconds from the last `Play` to the return.
    float DestroyItem = 0;

private:
    void ChooseFrames(int tex_index);
    void ChooseFrames(ParticleSystem& system, int place, int base) const;
    void LogNotSetUp() const;
    void Launch(Vec3 pos, float z);
};

}  // namespace crumbtrail
