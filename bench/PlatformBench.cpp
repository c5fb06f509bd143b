#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Random.h"
#include "platform/system/FatalError.h"
#include "platform/tween/Tween.h"
#include "platform/window/Window.h"
#include "support/FrameMeter.h"

namespace crumbtrail {
namespace {

constexpr const char* kPieces[] = {"piece_red",  "piece_yellow", "piece_green",
                                   "piece_blue", "piece_purple", "piece_orange"};

SceneObject& AddCanvas() {
    SceneObject& root = Scene::Current().Root();
    return root.AddChild("Camera").Add<Camera>().AddCanvas(root, "Canvas");
}

Routine TurnForever(SceneObject* object) {
    for (;;) {
        object->SetLocalRotation(object->LocalRotation() + 1);
        co_await NextFrame{};
    }
}

/// 2,000 overlapping sprites in a shuffled order of depth; 500 are tweened and 500 turned by routines.
void CrowdedFrame(benchmark::State& state) {
    const auto display = std::make_shared<MeteredDisplay>();
    Devices devices;
    devices.display = display;
    Runtime runtime(devices);
    SceneObject& canvas = AddCanvas();
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object =
            canvas.AddChild("Piece", {Random::Float(-360.f, 360.f), Random::Float(-640.f, 640.f)});
        object.SetLocalZ(Random::Float(-1.f, 1.f));
        auto& sprite = object.Add<SpriteRenderer>(kPieces[i % std::size(kPieces)], Vec2{70});
        if (i % 4 == 0) TweenLocalMoveX(object, 0, 2).SetLoops(kLoopForever, LoopStyle::Yoyo);
        if (i % 4 == 1) sprite.StartRoutine(TurnForever(&object));
    }
    MeasureFrames(state, runtime, *display);
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond);

/// As much as a frame ever covers: a backdrop, a board of three layers, a dimmer, and a pop-up with text.
void AddBoardUnderPopUp(SceneObject& canvas) {
    canvas.Add<SpriteRenderer>("title_backdrop");
    for (int i = 0; i < 81; ++i) {
        SceneObject& cell = canvas.AddChild("Cell", Vec2(i % 9 - 4, i / 9 - 4) * 70.3f);
        for (const char* picture : {"tile_0", "wafer_1", kPieces[i % std::size(kPieces)]})
            cell.Add<SpriteRenderer>(picture, Vec2{71});
    }
    auto& dimmer = canvas.AddChild("Dimmer").Add<SpriteRenderer>(Sprite{}, kPortraitScreen);
    dimmer.m_Mode = SpriteRenderer::Mode::Solid;
    dimmer.m_Color = kBlack.WithAlpha(0.6f);
    SceneObject& popUp = canvas.AddChild("PopUp");
    popUp.Add<SpriteRenderer>("bar_teal", Vec2{560, 800});
    for (int row = -3; row <= 3; ++row) {
        SceneObject& button = popUp.AddChild("Button", {0, row * 104});
        button.Add<SpriteRenderer>("button_green", Vec2{480, 96});
        button.Add<Label>("Next 次へ 다음 下一关", TextStyle{.size = 36, .outline = 3}, Vec2{420, 60});
    }
}

/// The real window; it needs a display. `xvfb-run -s "-screen 0 1920x1080x24"` gives it 540 x 960 pixels, as
/// `width` and `height` confirm. Showing a frame does not wait for the display, and stepping by hand keeps no
/// beat, so it goes as fast as it can draw.
void WindowFrame(benchmark::State& state) {
    Devices devices;
    try {
        devices.display = std::make_shared<Window>("Benchmark", kPortraitScreen, Sprite{});
    } catch (const FatalError& error) {
        return state.SkipWithError(error.what());
    }
    Runtime runtime(devices);
    AddBoardUnderPopUp(AddCanvas());
    runtime.Step();
    for ([[maybe_unused]] const auto iteration : state) runtime.Step();
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["width"] = devices.display->Resolution().x;
    state.counters["height"] = devices.display->Resolution().y;
}
BENCHMARK(WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
}  // namespace crumbtrail
