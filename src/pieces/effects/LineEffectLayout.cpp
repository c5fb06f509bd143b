/*
 * Builds the object tree that LineEffect animates: four beams, four small shots, four big shots
 * and the figure with its arms and hub. AddTo creates the parts, stores pointers to them in the
 * component and then replaces the default beam timings. The parts start inactive, so a new copy
 * shows nothing until a play method switches them on.
 */
#include "engine/Pictures.h"
#include "pieces/effects/EffectLayers.h"
#include "pieces/effects/LineEffect.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

using namespace layers;

constexpr Color kGold = Color::Hex(0xffd45a);

SpriteRenderer* AddPart(SceneObject& effect, const char* name, Sprite sprite) {
    // Beams and shots are direct children of the effect, which is the level that
    // LineEffect::OnDisable switches off.
    SceneObject& part = effect.AddChild(name);
    part.SetActive(false);
    return &part.Add<SpriteRenderer>(sprite);
}

SpriteRenderer* AddBeam(SceneObject& effect, float rotation) {
    SpriteRenderer* beam = AddPart(effect, "Beam", {});
    // Beams are stretched along their own Y, so the rotation alone sets the line: 0 stands
    // upright, 90 lies flat and 45 or -45 is a diagonal.
    beam->Object().SetLocalRotation(rotation);
    beam->m_Blend = Blend::Additive;
    return beam;
}

SpriteRenderer* AddShot(SceneObject& effect) {
    SpriteRenderer* shot = AddPart(effect, "Shot", "fx_shot");
    shot->m_Pivot = {0.5f, 0.8f};
    return shot;
}

SpriteRenderer* AddBigShot(SceneObject& effect) {
    SpriteRenderer* shot = AddPart(effect, "BigShot", {});
    shot->m_Pivot = {0.5f, 0.72f};
    ParticleSettings wake = Trail(45, 0.8f, 0.5f);
    wake.box = {2, 0.4f};
    shot->Object().Add<ParticleSystem>(SelfStarting(wake));
    return shot;
}

SceneObject* AddArm(SceneObject& holder, Sprite sprite, bool flipped) {
    auto& arm = holder.AddChild("Arm").Add<SpriteRenderer>(sprite);
    // Flipping both axes equals a half turn, so one picture serves two opposite arms.
    arm.m_FlipX = arm.m_FlipY = flipped;
    return &arm.Object();
}

void AddFigure(LineEffect& line) {
    constexpr float kCharge = 1.1f;  // The big shots leave when this is over.
    SceneObject& figure = line.Object().AddChild("Figure");
    figure.SetActive(false);
    figure.SetLocalZ(-1.5f);
    // The wave and the flash share the delay kCharge, so a change to it moves both together.
    for (const ParticleSettings& layer :
         {Glow(2.6f, 1.6f, kGold), Delayed(0.3f, Inrush(1.3f, kCharge - 0.5f, kGold)),
          Delayed(kCharge, Wave(3.4f, 0.3f, kGold.WithAlpha(0.5f))),
          Delayed(kCharge, Flash(2.2f, 0.2f, kGold))})
        figure.Add<ParticleSystem>(SelfStarting(layer));

    SceneObject& holder = figure.AddChild("Arms");
    // The left arm comes first, then the right, and below up before down, because
    // CombineBrust_Sprite1 pairs the arms with its ways in that order.
    line.m_bigLR = {AddArm(holder, "fx_arm_right", true), AddArm(holder, "fx_arm_right", false)};
    line.m_bigTB = {AddArm(holder, "fx_arm_up", false), AddArm(holder, "fx_arm_up", true)};
    figure.AddChild("Hub").Add<SpriteRenderer>("fx_hub");
    line.m_bigLineShot = &figure;
    line.m_bigShotPosition = &holder;
}

}  // namespace

void LineEffect::AddTo(SceneObject& object) {
    auto& line = object.Add<LineEffect>();
    line.m_ListLineSpr = PicturesByColor("fx_beam");
    line.m_ListLineShotSpr = PicturesByColor("fx_big_shot");
    line.LineX = AddBeam(object, 90);
    line.LineY = AddBeam(object, 0);
    line.LineCL = AddBeam(object, 45);
    line.LineCR = AddBeam(object, -45);
    for (SpriteRenderer** shot : {&line.LineShot1, &line.LineShot2, &line.LineShot3, &line.LineShot4})
        *shot = AddShot(object);
    for (SpriteRenderer** shot :
         {&line.LineShotBig1, &line.LineShotBig2, &line.LineShotBig3, &line.LineShotBig4})
        *shot = AddBigShot(object);
    AddFigure(line);

    // The ends of a beam keep pace with its shots, and it has faded before the copy goes back.
    line.scale_y = 20;
    // Shorter than the one second after which PlayBeams returns the copy, and close to the 0.78
    // seconds of the shots' flight. The default of 1.2 would outlast the copy.
    line.scale_time = 0.8f;
    // The diagonal stretch still applies to this: 4 becomes a final scale of 5.6.
    line.scale_y_bonus = 4;
    line.scale_time_bonus = 0.35f;
}

}  // namespace crumbtrail
