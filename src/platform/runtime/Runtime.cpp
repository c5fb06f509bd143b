/*
 * Drives the game frame by frame over a set of devices. Run paces Step by the real clock; Step
 * advances the time, reads input, runs the scene unless paused, and then commits the preferences.
 * A scene asked for during a frame waits in m_NextScene until the frame's end, and m_Busy tells
 * that case from a request between frames.
 */
#include "platform/runtime/Runtime.h"

#include <cassert>
#include <chrono>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Display.h"
#include "platform/scene/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// How often a minimised game looks whether it has been restored.
constexpr std::chrono::milliseconds kPausedPoll{100};

}  // namespace

Runtime::Runtime(Devices devices) : m_Devices(std::move(devices)) {
    assert(!s_Current);
    s_Current = this;
    Time::Reset();
    Random::Seed(m_Devices.seed);
    m_Scene.emplace();
}

Runtime::~Runtime() {
    // A frame that was cut short by an error must not leave half of its writes behind.
    if (!m_Busy) {
        m_Devices.preferences->Save();
        m_Devices.preferences->Commit();
    }
    // Stays set during the teardown, so that a LoadScene from a last hook is only noted and builds
    // nothing in a dying scene.
    m_Busy = true;
    m_Scene.reset();
    s_Current = nullptr;
}

void Runtime::AddScene(std::string name, SceneObject::Builder build) {
    m_Builders[std::move(name)] = std::move(build);
}

void Runtime::LoadScene(const std::string& name) {
    if (!m_Builders.contains(name)) throw FatalError("there is no scene \"" + name + "\"");
    m_NextScene = name;
    if (m_Busy) return;
    m_Busy = true;
    ChangeScene();
    m_Busy = false;
}

void Runtime::ChangeScene() {
    if (!m_NextScene) return;
    // Emptied before the build, so a scene that asks for another while it is being built leaves
    // that request for the end of the next frame that runs.
    m_SceneName = *std::exchange(m_NextScene, std::nullopt);
    LogInfo("Scene \"{}\"", m_SceneName);
    m_Scene->Replace(m_Builders.at(m_SceneName));
}

void Runtime::Step(float seconds) {
    m_Busy = true;
    // Uses the flag from before this frame's input, so the frame that reads a resume runs with
    // zero seconds.
    Time::Advance(m_Paused ? 0 : seconds);
    ReadInput();
    if (!m_Paused) RunFrame();
    m_Devices.preferences->Commit();
    m_Busy = false;
}

void Runtime::RunFrame() {
    // Time short of a whole step is carried over: if the step were 0.02 s, a frame of 0.05 s would
    // run two and leave 0.01 s. The tolerance counts a sum that rounding left just below a step,
    // so the rest can be slightly negative.
    for (m_FixedTimeOwed += Time::Delta(); m_FixedTimeOwed + Time::kTolerance >= Time::kFixedStep;
         m_FixedTimeOwed -= Time::kFixedStep) {
        m_Scene->FixedStep();
    }
    m_Scene->Update();
    m_Devices.display->Present(*m_Scene);
    m_Scene->EndFrame();
    ChangeScene();
}

void Runtime::ReadInput() {
    m_Input.BeginFrame();
    m_Devices.display->Poll(m_Events);
    // After the swap m_Events is empty, so an event posted during handling waits for the next
    // frame and cannot disturb the loop.
    m_Handling.swap(m_Events);
    for (const InputEvent& event : m_Handling) {
        switch (event.type) {
            case InputEvent::Type::Quit: Quit(); break;
            case InputEvent::Type::Pause: SetPaused(true); break;
            case InputEvent::Type::Resume: SetPaused(false); break;
            default:
                if (!m_Paused) m_Input.Handle(event);
        }
    }
    m_Handling.clear();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    if (paused) {
        m_Input.ReleaseAll();
        m_Devices.preferences->Save();
    }
    m_Devices.audio->SetPaused(paused);
    m_Scene->NotifyPause(paused);
}

void Runtime::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point last = Steady::now();
    Steady::time_point next = last;
    for (bool first = true; !m_Quitting; first = false) {
        const Steady::time_point now = Steady::now();
        Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        if (first) LogInfo("The first frame is shown");
        // Frames keep to a fixed beat, but time that was lost is not made up for.
        const Steady::duration frame = Steady::duration(std::chrono::seconds(1)) / m_FrameRate;
        // If the next beat was due at 16 ms but the frame ended at 40 ms, the beat starts again
        // from 40.
        next = std::max(next + (m_Paused ? kPausedPoll : frame), Steady::now());
        std::this_thread::sleep_until(next);
    }
}

}  // namespace crumbtrail
