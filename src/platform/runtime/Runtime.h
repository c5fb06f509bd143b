#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/input/Input.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

/// The frame loop. One exists at a time. The game lets it `Run`; tests and tools `Step` it by hand, and the
/// same seed and input then give the same play.
class Runtime {
public:
    explicit Runtime(Devices devices = {});
    /// Ends the scene and saves the preference store.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() { return *s_Current; }

    /// `build` fills the scene's root with its objects; their hooks run once it has returned.
    void AddScene(std::string name, SceneObject::Builder build);
    /// Changes to that scene at the end of the frame, or at once between frames.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return m_SceneName; }

    /// Queues input for the next frame, just as the display does.
    void Post(InputEvent event) { m_Events.push_back(std::move(event)); }
    /// One frame, `seconds` after the last. While the application is paused only input is read.
    void Step(float seconds = Time::kFrame);
    /// Steps in real time until the player or the game quits.
    void Run();

    void SetFrameRate(int framesPerSecond) { m_FrameRate = framesPerSecond; }
    void Quit() { m_Quitting = true; }
    bool IsQuitting() const { return m_Quitting; }
    bool IsPaused() const { return m_Paused; }

private:
    friend Devices& CurrentDevices();

    void ReadInput();
    void SetPaused(bool paused);
    void RunFrame();
    void ChangeScene();

    static inline Runtime* s_Current = nullptr;

    Devices m_Devices;
    Input m_Input;
    std::optional<Scene> m_Scene;
    std::map<std::string, SceneObject::Builder> m_Builders;
    std::string m_SceneName;
    std::optional<std::string> m_NextScene;
    std::vector<InputEvent> m_Events, m_Handling;
    float m_FixedTimeOwed = 0;
    int m_FrameRate = 60;
    bool m_Busy = false;  ///< Inside a frame or a change of scene.
    bool m_Paused = false;
    bool m_Quitting = false;
};

}  // namespace crumbtrail
