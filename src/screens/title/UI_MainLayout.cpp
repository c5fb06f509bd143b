/*
 * Builds the title's object tree and hands UI_Main the parts that it changes later. AddTo hangs
 * the truck on the backdrop, the sky on an anchor at the top and the progress bar on one at the
 * bottom, so the compact layout can move each group as a whole. The lights and the progress parts
 * start switched off, and UI_Main turns them on as loading goes on and ends.
 */
#include "foundation/game/GameManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/ui/Anchor.h"
#include "screens/kit/Look.h"
#include "screens/kit/Motion.h"
#include "screens/title/UI_Main.h"

namespace crumbtrail {
namespace {

void AddTruck(SceneObject& parent, Vec2 at) {
    SceneObject& truck = parent.AddChild("Truck", at);
    const ParticleSettings crumbs{.frames = {"title_crumb"},
                                  .rate = 7,
                                  .looping = true,
                                  .playOnEnable = true,
                                  .lifetime = {0.7f, 0.9f},
                                  .direction = {130, 170},
                                  .speed = {140, 240},
                                  .gravity = {0, -520},
                                  .size = {16, 30},
                                  .rotation = {0, 360},
                                  .spin = {-200, 200}};
    truck.AddChild("Crumbs", {-170, -60}).Add<ParticleSystem>(crumbs);
    // Only the body sways. The wheels are its siblings, not its children, so they spin in place
    // while it rocks.
    Sway(AddPicture(truck, "title_truck").Object(), {0, 5}, 0.25f);
    for (const float x : {-95.f, 105.f}) Spin(AddPicture(truck, "title_wheel", {x, -123}).Object(), 0.9f);
}

void AddSky(UI_Main& title, SceneObject& top) {
    Spin(AddPicture(top, "title_sunburst", {0, -310}).Object(), 40);
    // The clouds drift in opposite directions and at different paces, so they do not move in step.
    Sway(AddPicture(top, "title_cloud", {-250, -80}).Object(), {70, 0}, 7);
    Sway(AddPicture(top, "title_cloud", {260, -570}).Object(), {-60, 0}, 5);
    Sway(AddPicture(top, "title_lettering", {0, -310}).Object(), {0, 12}, 1.6f);
    for (const Vec2 at : {Vec2{-280, -210}, Vec2{290, -380}}) {
        SceneObject& light = AddPicture(top, "ui_sparkle", at).Object();
        Throb(light, 1.6f, 0.5f);
        light.SetActive(false);
        title.Particle_Light.push_back(&light);
    }
}

void AddProgress(UI_Main& title, SceneObject& bottom) {
    title.Progress_barbg = &AddPlate(bottom, "progress_track", {0, 130}, {480, 40});
    // The fill is 8 smaller than the track both ways, which leaves a rim of 4 on each side.
    title.Progress_bar = &AddPlate(bottom, "progress_fill", {0, 130}, {472, 32});
    title.Porcess_txt = &AddLabel(bottom, "", OutlinedText(32), {0, 80}, {200, 50});
    // This switches off whatever hangs below the anchor at this point, so a part that should show
    // from the start has to be added after the loop.
    for (SceneObject* part : bottom.Children()) part->SetActive(false);
}

}  // namespace

UI_Main& UI_Main::AddTo(SceneObject& canvas, GameManager& game) {
    SceneObject& screen = canvas.AddChild("UI_Main");
    UI_Main& title = screen.Add<UI_Main>();
    title.Title_BG = &AddPicture(screen, "title_backdrop");
    AddTruck(title.Title_BG->Object(), {0, -230});
    title.Top_Anchor = &screen.AddChild("Top").Add<Anchor>(Anchor::Side::Top);
    AddSky(title, title.Top_Anchor->Object());
    title.Bottom_Anchor = &screen.AddChild("Bottom").Add<Anchor>(Anchor::Side::Bottom);
    AddProgress(title, title.Bottom_Anchor->Object());

    game.m_UIRootInfo.push_back(&title);
    game.m_Title = &title;
    return title;
}

}  // namespace crumbtrail
