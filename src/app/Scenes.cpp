#include "app/Scenes.h"

#include "app/CommandLine.h"
#include "app/TitleScene.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/FatalError.h"

namespace crumbtrail {

void StartScenes(Runtime& runtime, const CommandLine& commandLine) {
    if (commandLine.editor) throw FatalError("This build has no stage editor");
    runtime.AddScene("Title", BuildTitleScene);
    runtime.LoadScene("Title");
}

}  // namespace crumbtrail
