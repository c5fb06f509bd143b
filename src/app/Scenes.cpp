#include "app/Scenes.h"

#include "app/CommandLine.h"
#include "app/TitleScene.h"
#include "editor/EditorRun.h"
#include "platform/runtime/Runtime.h"

namespace crumbtrail {

void StartScenes(Runtime& runtime, const CommandLine& commandLine) {
    if (commandLine.editor)
        return StartEditor(runtime, commandLine.stage.value_or(1), commandLine.set.value_or(0));
    runtime.AddScene("Title", BuildTitleScene);
    runtime.LoadScene("Title");
}

}  // namespace crumbtrail
