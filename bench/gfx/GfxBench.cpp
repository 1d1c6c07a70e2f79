// One frame of the game: the whole scene drawn into the back buffer
// (41 blits, the most a frame has), and that plus the present that puts it
// on the screen, with frame pacing off so the figures are the work alone;
// then a paced frame as the game runs it.
// Runs headless on SDL's offscreen video driver unless SDL_VIDEODRIVER says
// otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "gfx/Display.h"
#include "gfx/testing/FixtureAssets.h"
#include "platform/video/Window.h"

namespace kelvaro {
namespace {

// A display over a stand-in asset set, showing a busy position: 20 pieces on
// the board, 12 in the captured stacks, a selection, the result banner under
// the open dialog, and the cursor.
class Frame {
  public:
    Frame() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SetScreenFramePacing(false);
        folder_ = std::filesystem::temp_directory_path() / "kelvaro-bench-gfx";
        WriteFixtureAssets(folder_.string(), 64, 64);
        std::filesystem::current_path(folder_);
        WindowOptions options;
        options.title = "Kelvaro bench";
        options.width = 640;
        options.height = 480;
        options.borderless = true;
        window_ = CreateWindow(options);
        ShowWindow(window_);
        display = std::make_unique<Display>(window_, 640, 480);
        SetBusyPosition();
    }
    ~Frame() {
        display.reset();
        DestroyWindow(window_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Draw() { display->DrawScene(ui, view); }

    std::unique_ptr<Display> display;
    UiState ui;
    BoardView view;

  private:
    void SetBusyPosition() {
        for (int cell = 0; cell < Squares; ++cell) {
            view.cells[static_cast<std::size_t>(cell)] =
                cell < 20 ? static_cast<std::uint8_t>(cell % 15) : BoardViewEmpty;
        }
        view.captured.fill(0);
        view.captured[6] = 3;
        view.captured[13] = 5;
        view.captured[1] = 2;
        view.captured[9] = 2;
        ui.selected = BoardSquare{1, 3};
        ui.result = ShownResult::HumanWon;
        ui.dialogOpen = true;
        ui.cursorShape = CursorShape::Pointing;
        ui.cursor = {300, 250};
    }

    std::filesystem::path folder_;
    WindowHandle window_ = nullptr;
};

Frame& SharedFrame() {
    static Frame frame;
    return frame;
}

void BM_DrawScene(benchmark::State& state) {
    Frame& frame = SharedFrame();
    Display& display = *frame.display;
    if (display.GetBackBuffer() == nullptr) state.SkipWithError("no screen");
    for (auto _ : state) {
        frame.Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

void BM_DrawSceneAndPresent(benchmark::State& state) {
    Frame& frame = SharedFrame();
    Display& display = *frame.display;
    if (display.GetBackBuffer() == nullptr) state.SkipWithError("no screen");
    for (auto _ : state) {
        frame.Draw();
        if (display.Present() != PlatformOk) state.SkipWithError("present failed");
    }
}
BENCHMARK(BM_DrawSceneAndPresent)->Unit(benchmark::kMicrosecond);

// The same with frame pacing on, as the game runs: wall time should be one
// display refresh (60 Hz without a real display), processor time far less.
void BM_PacedFrame(benchmark::State& state) {
    Frame& frame = SharedFrame();
    Display& display = *frame.display;
    if (display.GetBackBuffer() == nullptr) state.SkipWithError("no screen");
    SetScreenFramePacing(true);
    for (auto _ : state) {
        frame.Draw();
        display.Present();
    }
    SetScreenFramePacing(false);
}
BENCHMARK(BM_PacedFrame)->Unit(benchmark::kMillisecond)->Iterations(120)->UseRealTime();

}  // namespace
}  // namespace kelvaro
