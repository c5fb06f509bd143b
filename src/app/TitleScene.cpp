/*
 * Builds the title screen from nested scene objects and leaves it to tweens to move them.
 * `BuildTitleScene` puts a canvas under the root and hangs the pictures on it; `AddPicture`
 * returns the new object so that it can go straight into `Spin` or `Sway`. Nothing is updated by
 * hand after that, as the endless loops carry the motion.
 */
#include "app/TitleScene.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

SceneObject& AddPicture(SceneObject& parent, const char* picture, Vec2 position) {
    SceneObject& object = parent.AddChild(picture, position);
    object.Add<SpriteRenderer>(picture);
    return object;
}

// A whole turn per loop at even speed ends where it began, so the repeats join without a jump.
void Spin(SceneObject& object, float secondsPerTurn) {
    TweenRotation(object, -360, secondsPerTurn).SetRelative().SetEase(Ease::Linear).SetLoops(kLoopForever);
}

// `seconds` covers one way only: with 7 a cloud takes 7 seconds out and 7 back, 14 in all.
void Sway(SceneObject& object, Vec2 offset, float seconds) {
    TweenLocalMove(object, {offset, 0}, seconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, LoopStyle::Yoyo);
}

// The entrance moves the parent from x = -600 to 0 while the bounce moves only the body picture,
// so the two tweens don't set the same position and the wheels stay level.
void AddTruck(SceneObject& canvas) {
    SceneObject& truck = canvas.AddChild("Truck", {-600, -230});
    const ParticleSettings crumbs{.frames = {"title_crumb"},
                                  .rate = 7,
                                  .looping = true,
                                  .playOnEnable = true,
                                  .lifetime = {0.7f, 0.9f},
                                  .direction = {130, 170},
                                  .speed = {140, 240},
                                  .gravity = {0, -520},
                                  .trail = true,
                                  .size = {16, 30},
                                  .rotation = {0, 360},
                                  .spin = {-200, 200}};
    truck.AddChild("Crumbs", {-170, -60}).Add<ParticleSystem>(crumbs);
    Sway(AddPicture(truck, "title_truck", {0, 0}), {0, 5}, 0.25f);
    for (const float x : {-95.f, 105.f}) Spin(AddPicture(truck, "title_wheel", {x, -123}), 0.9f);
    TweenLocalMoveX(truck, 0, 1.4f);
}

}  // namespace

void BuildTitleScene(SceneObject& root) {
    SceneObject& canvas = root.AddChild("Camera").Add<Camera>().AddCanvas(root, "Canvas");
    AddPicture(canvas, "title_backdrop", {0, 0});
    Spin(AddPicture(canvas, "title_sunburst", {0, 330}), 40);
    Sway(AddPicture(canvas, "title_cloud", {-250, 560}), {70, 0}, 7);
    Sway(AddPicture(canvas, "title_cloud", {260, 70}), {-60, 0}, 5);
    AddTruck(canvas);

    SceneObject& lettering = AddPicture(canvas, "title_lettering", {0, 330});
    // The pop-in changes the scale and the sway the position, so both can run at once.
    lettering.SetLocalScale(0);
    TweenScale(lettering, 1.f, 0.6f).SetEase(Ease::OutBack);
    Sway(lettering, {0, 12}, 1.6f);

    if (const AudioClip* music = AudioClip::Find("intro_bgm")) root.Add<AudioSource>().Play(*music, true, 1);
}

}  // namespace crumbtrail
