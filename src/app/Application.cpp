/*
 * Gathers the devices of the real machine and runs the program on them. The command line decides
 * where settings and saves come from and which of two windows is opened. `RunApplication` hands
 * the finished set to the runtime, which must have its scenes before its loop is started, and
 * returns once that loop ends.
 */
#include "app/Application.h"

#include <random>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "editor/layout/EditorLook.h"
#include "platform/audio/AudioDevice.h"
#include "platform/network/Network.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Desktop.h"
#include "platform/system/Files.h"
#include "platform/system/Settings.h"
#include "platform/window/Window.h"
#include "screens/GameAdvertising.h"
#include "screens/popups/shop/Purchases.h"

namespace crumbtrail {
namespace {

/// What is most likely to be refused comes first, so that no window flashes up before an error.
Devices OpenDevices(const CommandLine& commandLine) {
    Devices devices;
    // Without a settings file the field keeps what `Devices` starts with.
    if (commandLine.settingsFile)
        devices.settings = std::make_shared<Settings>(Settings::Load(*commandLine.settingsFile));
    // The editor never opens the save, so it can run beside the game.
    if (!commandLine.editor) {
        // `DefaultDataFolder` is asked only when the command line names no folder.
        devices.preferences = std::make_shared<PreferenceStore>(
            commandLine.dataFolder ? *commandLine.dataFolder : DefaultDataFolder());
    }
    const Sprite icon("app_icon");
    devices.display = commandLine.editor
                          ? std::make_shared<Window>("Crumbtrail stage editor", kEditorScreen, icon)
                          : std::make_shared<Window>("Crumbtrail", kPortraitScreen, icon);
    devices.audio = OpenAudioDevice();
    devices.network = std::make_shared<SystemNetwork>();
    devices.desktop = std::make_shared<SystemDesktop>();
    devices.advertising = MakeCardAdvertising();
    devices.store = MakeSheetStore();
    devices.clock = std::make_shared<SystemClock>();
    // Drawn from the system's random source, so the seed isn't fixed from run to run.
    devices.seed = std::random_device()();
    return devices;
}

}  // namespace

void RunApplication(const CommandLine& commandLine) {
    Window::HoldQuitSignals();
    Runtime runtime(OpenDevices(commandLine));
    StartScenes(runtime, commandLine);
    runtime.Run();
}

}  // namespace crumbtrail
