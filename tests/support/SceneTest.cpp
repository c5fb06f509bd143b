/*
 * Runs a whole game runtime under a test's control, on a clock, audio and desktop that the fixture
 * supplies. Time passes only in frames that the test asks for: Step, Wait and WaitUntil run them
 * directly, and each input event posted through Send runs one as well. Everything logged is kept
 * for the test to look at, with errors also in a list of their own.
 */
#include "support/SceneTest.h"

#include <cmath>

#include "platform/system/MissingAssets.h"

namespace crumbtrail {

SceneTest::SceneTest()
    : m_LogCapture([this](LogLevel level, std::string_view line) {
          m_Log.emplace_back(line);
          if (level == LogLevel::Error) m_Errors.emplace_back(line);
      }) {
    // The devices have to be filled in before the runtime is built from them.
    m_Devices.clock = m_Clock;
    m_Devices.audio = m_Audio;
    m_Devices.desktop = m_Desktop;
    m_Runtime.emplace(m_Devices);
}

SceneTest::~SceneTest() {
    // The runtime goes first, so that assets found missing while it shuts down are reported too.
    m_Runtime.reset();
    for (const std::string& missing : TakeMissingAssets()) ADD_FAILURE() << "missing " << missing;
}

// Builds a new runtime on the same devices, as if the game were closed and opened again. The clock
// is set back afterwards to the time it showed before, whatever the new start did to it.
void SceneTest::Restart() {
    const Clock::TimePoint now = m_Clock->Now();
    m_Runtime.reset();
    m_Runtime.emplace(m_Devices);
    m_Clock->Set(now);
}

SceneObject& SceneTest::AddCanvas(int cameraOrder) {
    return Root().AddChild("Camera").Add<Camera>(cameraOrder).AddCanvas(Root(), "Canvas");
}

void SceneTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_Runtime->Step();
}

void SceneTest::Wait(float seconds) {
    // Rounds to the nearest frame, since a float division can land just below a whole number. Less
    // than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / Time::kFrame)));
}

bool SceneTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so none runs if it already holds. The test after
    // the loop catches what the last frame brought about. As it can be called again after it has
    // held, it should have no side effects.
    for (long frames = std::lround(seconds / Time::kFrame); frames > 0 && !done(); --frames) Step();
    return done();
}

void SceneTest::Press(Vec2 at, PointerButton button) {
    Send({.type = InputEvent::Type::PointerDown, .position = at, .button = button});
}

void SceneTest::MovePointer(Vec2 to) {
    Send({.type = InputEvent::Type::PointerMove, .position = to});
}

void SceneTest::Release(Vec2 at, PointerButton button) {
    Send({.type = InputEvent::Type::PointerUp, .position = at, .button = button});
}

// Takes two frames, one for the press and one for the release, so the scene sees the button held
// in between.
void SceneTest::Click(Vec2 at, PointerButton button) {
    Press(at, button);
    Release(at, button);
}

void SceneTest::DragPointer(Vec2 from, Vec2 to) {
    Press(from);
    MovePointer(to);
    Release(to);
}

void SceneTest::TurnWheel(Vec2 at, float notches) {
    Send({.type = InputEvent::Type::Wheel, .position = at, .wheel = notches});
}

void SceneTest::PressKey(Key key) {
    Send({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

void SceneTest::Type(std::string text) {
    Send({.type = InputEvent::Type::Text, .text = std::move(text)});
}

void SceneTest::Send(InputEvent event) {
    m_Runtime->Post(std::move(event));
    Step();
}

// Gives the point to pass to Press or Click to hit the object. An object that no camera shows has
// no such point, and the test ends with its name.
Vec2 SceneTest::ScreenPosition(const SceneObject& object) {
    const Camera* camera = object.SeenBy();
    if (!camera) throw std::logic_error("no camera shows " + object.Name());
    return camera->WorldToScreen(object.Position());
}

// Counts lines, so a line that holds the text twice counts once.
int SceneTest::LogCount(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        m_Log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace crumbtrail
