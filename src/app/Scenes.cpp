/*
 * Branches on the editor flag: the editor gets stage 1 of set 0 unless told otherwise, while the
 * game has its three scenes registered before the intro, the first of them, is loaded.
 */
#include "app/Scenes.h"

#include "app/CommandLine.h"
#include "editor/EditorRun.h"
#include "platform/runtime/Runtime.h"
#include "screens/GameScene.h"
#include "screens/startup/StartupScenes.h"

namespace crumbtrail {

void StartScenes(Runtime& runtime, const CommandLine& commandLine) {
    if (commandLine.editor)
        return StartEditor(runtime, commandLine.stage.value_or(1), commandLine.set.value_or(0));
    runtime.AddScene(kIntroScene, BuildIntroScene);
    runtime.AddScene(kLogoScene, BuildLogoScene);
    runtime.AddScene(kGameScene, BuildGameScene);
    runtime.LoadScene(kIntroScene);
}

}  // namespace crumbtrail
