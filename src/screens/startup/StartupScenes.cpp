#include "screens/startup/StartupScenes.h"

#include "foundation/game/Timechk.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "screens/kit/Look.h"
#include "screens/startup/GoogleLogo.h"
#include "screens/startup/OpeningMovie.h"
#include "screens/startup/Splash.h"

namespace crumbtrail {
namespace {

SceneObject& AddCanvas(SceneObject& root) {
    return root.AddChild("Camera").Add<Camera>().AddCanvas(root, "Canvas");
}

}  // namespace

void BuildIntroScene(SceneObject& root) {
    // The opening's own pictures, and what the title and the map show first, so that they come up as soon as
    // the opening ends.
    Scene::Current().ReadAhead({"title", "map", "people", "board", "ui", "shop"});
    root.AddChild("Timechk").Add<Timechk>();
    SceneObject& canvas = AddCanvas(root);
    AddOpeningMovie(canvas);
    canvas.Add<GoogleLogo>();
}

void BuildLogoScene(SceneObject& root) {
    Scene::Current().SetBackdrop(kWhite);
    SceneObject& canvas = AddCanvas(root);
    Splash& splash = canvas.Add<Splash>();
    splash.googlelogo = &AddPicture(canvas, "title_crumb");
    splash.companylogo = &AddPicture(canvas, "company_logo");
}

}  // namespace crumbtrail
