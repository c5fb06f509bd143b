/*
 * Animates pooled beams, shots and a four-armed figure with tweens. A line call first goes through
 * PlayBeams, which places the object, stretches and fades the beams and schedules the return, then
 * through LineShotEffect, which sends small shots out by way of Fire. The big shots use Fire too,
 * after placing the object themselves. Shots move in local coordinates, so the object has to be
 * placed before they leave. A part is switched off when its tween completes, and OnDisable does
 * the same for those cut short.
 */
#include "pieces/effects/LineEffect.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

constexpr float kBeamDepth = -1.5f, kFigureDepth = -2.5f;
constexpr float kBeamLife = 1, kBigShotLife = 3;
constexpr float kDiagonalStretch = 1.4f;
constexpr float kShotStart = 0.15f, kShotDepth = -0.5f, kDiagonalEndDepth = -1;

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};
constexpr Vec2 kUpLeft{-1, 1}, kUpRight{1, 1}, kDownLeft{-1, -1}, kDownRight{1, -1};

Sprite OfColor(const std::vector<Sprite>& sprites, ColorType color) {
    // A colour outside this range gets a default Sprite instead of an index outside the list.
    if (color < ColorType::RED || color > ColorType::ORANGE) return {};
    return sprites[static_cast<int>(color) - 1];
}

}  // namespace

void LineEffect::Reset(Vec3 pos) {
    Object().SetPosition(pos);
}

void LineEffect::OnDisable() {
    KillTweensWithin(Object());
    // A beam or shot normally goes dark in its tween's OnComplete, which one cut short never
    // reached. The arms need no call of their own, as they hang under the figure.
    for (SceneObject* part : Object().Children()) part->SetActive(false);
}

void LineEffect::LineXEffect(Vec3 pos, ColorType color) {
    PlayBeams(pos, color, {LineX}, scale_y, scale_time);
    LineShotEffect(color, LineType::LineX, false);
}

void LineEffect::LineYEffect(Vec3 pos, ColorType color) {
    PlayBeams(pos, color, {LineY}, scale_y, scale_time);
    LineShotEffect(color, LineType::LineY, false);
}

void LineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    // A square's diagonal is about 1.4 times its side, so a diagonal beam must be longer to reach
    // as far sideways as a straight one: a scale_y of 20 becomes 28.
    PlayBeams(pos, color, {LineCL, LineCR}, kDiagonalStretch * (bonus ? scale_y_bonus : scale_y),
              bonus ? scale_time_bonus : scale_time);
    LineShotEffect(color, LineType::CrossLT, bonus);
}

void LineEffect::PlayBeams(Vec3 pos, ColorType color, std::initializer_list<SpriteRenderer*> beams,
                           float length, float time) {
    Reset({pos.x, pos.y, kBeamDepth});
    const Sprite sprite = color == ColorType::None
                              ? m_ListLineSpr[Random::Int(0, static_cast<int>(m_ListLineSpr.size()))]
                              : OfColor(m_ListLineSpr, color);
    for (SpriteRenderer* beam : beams) {
        SceneObject& object = beam->Object();
        beam->m_Sprite = sprite;
        // The previous run left the beam transparent and at scale 0, so colour and scale are both
        // set back.
        beam->m_Color = kWhite;
        object.SetLocalScale(1);
        object.SetActive(true);
        // Growth and fade overlap: with a time of 0.8 the beam lengthens for the full 0.8 seconds
        // and fades from 0.4 to 0.8.
        Sequence(object)
            .Append(TweenScaleY(object, length, time).SetEase(Ease::Linear))
            .Insert(time / 2, TweenAlpha(*beam, 0, time / 2))
            .OnComplete([&object] {
                object.SetLocalScale(0);
                object.SetActive(false);
            });
    }
    // This has to outlast both the beams and the shots, or OnDisable cuts them off in flight.
    ScheduleRestore(kBeamLife);
}

// Neither places the object nor schedules its return; in the line calls PlayBeams has done both.
void LineEffect::LineShotEffect(ColorType /*color*/, LineType line, bool bonus) {
    if (line == LineType::LineX) {
        Fire({{LineShot1, kLeft}, {LineShot2, kRight}}, kShotStart, kShotDepth, shotmove, shottime);
    } else if (line == LineType::LineY) {
        Fire({{LineShot3, kUp}, {LineShot4, kDown}}, kShotStart, kShotDepth, shotmove, shottime);
    } else {
        Fire({{LineShot1, kUpLeft}, {LineShot2, kUpRight}, {LineShot3, kDownLeft}, {LineShot4, kDownRight}},
             kShotStart, kShotDepth, bonus ? shotmove_small : shotmove, bonus ? shottime_small : shottime);
    }
}

void LineEffect::LineShotBigEffect(Vec3 pos, ColorType color, LineType line) {
    Reset({pos.x, pos.y, kFigureDepth});
    for (SpriteRenderer* shot : {LineShotBig1, LineShotBig2, LineShotBig3, LineShotBig4})
        shot->m_Sprite = OfColor(m_ListLineShotSpr, color);

    const auto firePair = [this](SpriteRenderer* first, SpriteRenderer* second, Vec2 way) {
        // With a gap above 0 the start is negative, so each shot begins behind the centre and
        // first passes its partner.
        Fire({{first, way}, {second, -way}}, -shotBig_gap, 0, shotmove, shottime);
    };
    // The two straight lines use different pairs, and so do the two diagonals, so one copy can fly
    // both lines of a cross. LineX and CrossLT share a pair and cannot overlap.
    switch (line) {
        case LineType::LineX: firePair(LineShotBig1, LineShotBig2, kLeft); break;
        case LineType::LineY: firePair(LineShotBig3, LineShotBig4, kUp); break;
        case LineType::CrossLT: firePair(LineShotBig1, LineShotBig2, kUpLeft); break;
        case LineType::CrossRT: firePair(LineShotBig3, LineShotBig4, kUpRight); break;
    }
    ScheduleRestore(kBigShotLife);
}

void LineEffect::Fire(std::initializer_list<Shot> shots, float start, float depth, float distance,
                      float time) {
    for (const auto& [picture, way] : shots) {
        SceneObject& shot = picture->Object();
        shot.SetActive(true);
        shot.SetLocalPosition({way * start, depth});
        // Gives the anticlockwise turn from up: left is atan2(1, 0) = 90 degrees, up-left 45 and
        // right -90.
        shot.SetLocalRotation(Degrees(std::atan2(-way.x, way.y)));  // The pictures point up.
        const bool diagonal = way.x != 0 && way.y != 0;
        // `way` is not normalised, so a distance of 7 takes a diagonal shot 7 along both axes,
        // about 9.9 in all, and it keeps level with a straight one.
        TweenLocalMove(shot, {way * distance, diagonal ? kDiagonalEndDepth : depth}, time)
            .SetEase(Ease::Linear)
            .OnComplete([&shot] { shot.SetActive(false); });
    }
}

void LineEffect::CombineBrust_Sprite1(Vec3 pos, ColorType /*color*/, bool cross) {
    constexpr float kFigureSize = 2.1f, kArmReach = 0.38f, kSqueezed = 0.5f;
    constexpr float kUnfold = 0.25f, kHold = 0.3f, kSqueeze = 0.2f, kVanish = 0.15f;
    // Arms and ways are matched by index, so both lists must keep the same order.
    const std::array arms{m_bigLR[0], m_bigLR[1], m_bigTB[0], m_bigTB[1]};
    const std::array ways{kLeft, kRight, kUp, kDown};

    Reset({pos.x, pos.y, kFigureDepth});
    m_bigLineShot->SetActive(true);
    m_bigLineShot->SetLocalScale(0);
    // Only the holder turns; the arms move along the same local ways in both cases.
    m_bigShotPosition->SetLocalRotation(cross ? 45 : 0);

    // Insert times count from the start of the sequence: the figure grows until 0.25, the arms are
    // out at 0.5, narrow from 0.8 to 1.0 and widen again until 1.2.
    constexpr float kArmsOut = 2 * kUnfold, kSqueezeStart = kArmsOut + kHold;
    Sequence figure(Object());
    figure.Append(TweenScale(*m_bigLineShot, kFigureSize, kUnfold).SetEase(Ease::OutBack));
    for (std::size_t i = 0; i < arms.size(); ++i) {
        SceneObject& arm = *arms[i];
        arm.SetLocalPosition(Vec3{0});
        arm.SetLocalScale(1);
        figure.Insert(kUnfold, TweenLocalMove(arm, {ways[i] * kArmReach, 0}, kUnfold).SetEase(Ease::OutBack))
            .Insert(kSqueezeStart, TweenScaleX(arm, kSqueezed, kSqueeze))
            .Insert(kSqueezeStart + kSqueeze, TweenScaleX(arm, 1, kSqueeze).SetEase(Ease::OutBack));
    }
    figure.InsertCallback(kArmsOut, [] { PlayEffect("bigshot_ready"); })
        .AppendInterval(kHold)
        .Append(TweenScale(*m_bigLineShot, 0, kVanish))
        .OnComplete([this] { m_bigLineShot->SetActive(false); });
}

}  // namespace crumbtrail
