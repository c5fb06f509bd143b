/*
 * Gives the display a 9 by 16 resolution, shows the company's logo and loads the game scene a
 * frame later.
 */
#include "screens/startup/Splash.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "screens/startup/StartupScenes.h"

namespace crumbtrail {

void Splash::OnFirstFrame() {
    Display& display = *CurrentDevices().display;
    const int width = display.Resolution().x;
    // Keeps the width and derives the height, so 1080 gives 1920. Multiplying first leaves the
    // rounding to the end.
    display.SetResolution({width, width * 16 / 9});

    googlelogo->Object().SetActive(false);
    companylogo->Object().SetActive(true);
    StartRoutine(Co_LoadGame());
}

Routine Splash::Co_LoadGame() {
    // The frame in between lets the logo appear before the load begins.
    co_await NextFrame{};
    Runtime::Current().LoadScene(kGameScene);
}

}  // namespace crumbtrail
