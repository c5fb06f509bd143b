#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/system/Log.h"
#include "support/RecordingDevices.h"

namespace crumbtrail {

/// A test on a runtime without window or sound, stepped by hand. It starts with an empty scene, keeps the log
/// to itself, and fails if a sprite or clip was missing.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Ends the runtime and starts another with an empty scene and the present `m_Devices`, as a second run
    /// of the program would. The preference store stays, unless the test has replaced it.
    void Restart();

    static SceneObject& Root() { return Scene::Current().Root(); }
    /// Adds a camera and returns the object below which things show in interface units.
    static SceneObject& AddCanvas(int cameraOrder = 0);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `done` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 30);

    // Each of these posts real input events, in screen units, and steps a frame after each.
    void Press(Vec2 at, PointerButton button = PointerButton::Left);
    void MovePointer(Vec2 to);
    void Release(Vec2 at, PointerButton button = PointerButton::Left);
    void Click(Vec2 at, PointerButton button = PointerButton::Left);
    void Click(const SceneObject& object) { Click(ScreenPosition(object)); }
    void DragPointer(Vec2 from, Vec2 to);
    void TurnWheel(Vec2 at, float notches);
    void PressKey(Key key);
    void Type(std::string text);
    void Send(InputEvent event);

    static Vec2 ScreenPosition(const SceneObject& object);

    /// How many lines of the log contain `text`.
    int LogCount(std::string_view text) const;

    std::vector<std::string> m_Log;
    std::vector<std::string> m_Errors;  ///< The lines of `m_Log` that are errors.
    LogCapture m_LogCapture;
    std::shared_ptr<ManualClock> m_Clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordingAudio> m_Audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingDesktop> m_Desktop = std::make_shared<RecordingDesktop>();
    Devices m_Devices;
    std::optional<Runtime> m_Runtime;
};

}  // namespace crumbtrail
