#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "foundation/pool/BaseRestore.h"
#include "foundation/stage/StageEnums.h"
#include "platform/draw/Sprite.h"

namespace crumbtrail {

class SpriteRenderer;

enum class LineType { LineX, LineY, CrossLT, CrossRT };

/// The pooled visual of the line abilities: beams with small shots, and for a bomb's combinations a
/// four-armed figure and big shots. It only draws; the abilities hit the cells at their own pace.
class LineEffect : public BaseRestore {
public:
    /// Gives `object` this component and all its pictures.
    static void AddTo(SceneObject& object);

    // The colour `None` takes any colour. These three go back to the pool by themselves.
    void LineXEffect(Vec3 pos, ColorType color);
    void LineYEffect(Vec3 pos, ColorType color);
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);

    /// The figure, turned by 45 degrees for a cross. The big shots that follow schedule the return.
    void CombineBrust_Sprite1(Vec3 pos, ColorType color, bool cross);
    void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);

    void Reset(Vec3 pos);
    /// Ends whatever still plays, so that nothing of it shows in the copy's next use.
    void OnDisable() override;

    std::vector<Sprite> m_ListLineSpr, m_ListLineShotSpr;  ///< By colour - 1.
    SceneObject* m_bigLineShot = nullptr;
    SceneObject* m_bigShotPosition = nullptr;
    std::array<SceneObject*, 2> m_bigLR{}, m_bigTB{};
    SpriteRenderer *LineX = nullptr, *LineY = nullptr, *LineCL = nullptr, *LineCR = nullptr;
    SpriteRenderer *LineShot1 = nullptr, *LineShot2 = nullptr, *LineShot3 = nullptr, *LineShot4 = nullptr;
    SpriteRenderer *LineShotBig1 = nullptr, *LineShotBig2 = nullptr;
    SpriteRenderer *LineShotBig3 = nullptr, *LineShotBig4 = nullptr;

    float scale_y = 30, scale_time = 1.2f;
    float scale_y_bonus = 7, scale_time_bonus = 0.6f;
    float shotmove = 7, shottime = 0.78f;
    float shotmove_small = 1.4f, shottime_small = 0.2f;
    float shotBig_gap = 0;

private:
    /// A shot and the way it flies: each of x and y is -1, 0 or 1.
    struct Shot {
        SpriteRenderer* picture;
        Vec2 way;
    };

    void PlayBeams(Vec3 pos, ColorType color, std::initializer_list<SpriteRenderer*> beams, float length,
                   float time);
    /// Each shot starts `start` along its way, at `depth`, and flies until it is `distance` along.
    void Fire(std::initializer_list<Shot> shots, float start, float depth, float distance, float time);
};

}  // namespace crumbtrail
