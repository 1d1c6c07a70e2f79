// One whole frame of the game as the main loop renders it: the newest
// position copied into the board view, the scene drawn from the real
// pictures and presented, with frame pacing off so the figure is the work
// alone. Headless on SDL's offscreen video driver unless SDL_VIDEODRIVER
// says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/MainLoop.h"
#include "app/MainWindow.h"
#include "game/Random.h"
#include "platform/video/Screen.h"

namespace kelvaro {
namespace {

class RunningGame {
  public:
    RunningGame() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetScreenFramePacing(false);
        std::filesystem::current_path(KELVARO_ASSET_DIR);
        SetClockOverride(1700000000u);
        window_ = CreateMainWindow();
        app = std::make_unique<App>(window_);
    }
    ~RunningGame() {
        app.reset();
        DestroyWindow(window_);
        ClearClockOverride();
    }

    // A game some way in: ten flips each, the computer replying on ticks.
    void PlayIntoTheMiddle() {
        for (int flip = 0; flip < 10; ++flip) {
            for (int square = 0; square < Squares; ++square) {
                if (!app->game.IsFaceDown(square / Cols, square % Cols)) continue;
                const ScreenPoint point = CellCentre(square / Cols, square % Cols);
                app->OnMouseMove(static_cast<std::uint32_t>(point.x),
                                 static_cast<std::uint32_t>(point.y));
                app->TryFlip();
                break;
            }
            app->OnTimer();
            app->OnTimer();
        }
        app->OnMouseMove(300, 420);
    }

    std::unique_ptr<App> app;

  private:
    WindowHandle window_ = nullptr;
};

void RenderFrameAtTheDeal(benchmark::State& state) {
    RunningGame game;
    for (auto _ : state) game.app->RenderFrame();
}
BENCHMARK(RenderFrameAtTheDeal)->Unit(benchmark::kMicrosecond);

void RenderFrameInTheMiddleGame(benchmark::State& state) {
    RunningGame game;
    game.PlayIntoTheMiddle();
    for (auto _ : state) game.app->RenderFrame();
}
BENCHMARK(RenderFrameInTheMiddleGame)->Unit(benchmark::kMicrosecond);

// The pointer moves between frames, so every frame differs from the one the
// screen shows and goes through the whole upload and present.
void RenderFrameWithThePointerMoving(benchmark::State& state) {
    RunningGame game;
    game.PlayIntoTheMiddle();
    std::uint32_t x = 300;
    for (auto _ : state) {
        x = x == 300 ? 301 : 300;
        game.app->OnMouseMove(x, 420);
        game.app->RenderFrame();
    }
}
BENCHMARK(RenderFrameWithThePointerMoving)->Unit(benchmark::kMicrosecond);

// One step of the main loop with no message waiting, as a page calls it once
// per animation frame: the queue looked at, then a frame the screen already
// shows, drawn and compared but not presented again.
void LoopStepAtRest(benchmark::State& state) {
    RunningGame game;
    game.PlayIntoTheMiddle();
    theApp = game.app.get();
    RunLoopStep();  // the window's own start-up events
    std::int64_t framesDrawn = 0;
    for (auto _ : state) {
        // A headless window may be told at any time that it lost the focus;
        // the figure is that of an active window.
        appActive = 1;
        if (RunLoopStep().frameDrawn) ++framesDrawn;
    }
    state.counters["framesDrawn"] =
        benchmark::Counter(static_cast<double>(framesDrawn), benchmark::Counter::kAvgIterations);
    appActive = 0;
    theApp = nullptr;
}
BENCHMARK(LoopStepAtRest)->Unit(benchmark::kMicrosecond);

// The frame update alone, without drawing: what the loop adds to the scene.
void UpdateDrawingState(benchmark::State& state) {
    RunningGame game;
    game.PlayIntoTheMiddle();
    for (auto _ : state) {
        game.app->UpdateDrawingState();
        benchmark::DoNotOptimize(game.app->shown);
    }
}
BENCHMARK(UpdateDrawingState);

}  // namespace
}  // namespace kelvaro
