// Frames per second of the engine demo drawn offscreen at 540 x 960 (the game's window size).
#include <benchmark/benchmark.h>

#include "app/DemoScene.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

static void BM_DemoFrameOffscreen(benchmark::State& state) {
    std::string error;
    auto display = Display::OpenOffscreen(540, 960, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    FrameLoop loop;
    LoadDemoOn(loop, *display);
    // One step before the timed loop keeps first-frame work out of the measurement.
    loop.Step(1.0f / 60);
    for (auto _ : state) {
        loop.Step(1.0f / 60);
        // Finishing inside the loop counts the renderer's work towards each frame.
        display->renderer().Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The world and scene manager outlive this function, and the library may call it several
    // times, so each call clears them for the next.
    World::Current().DestroyScene(true);
    SceneManager::Reset();
}
// Wall time also covers waiting that CPU time would miss, and the fps rate is based on it.
BENCHMARK(BM_DemoFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
