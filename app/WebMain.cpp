// The entry of the web page: opens the page's window, builds the application
// object and hands the main loop to the page, which steps it once per
// animation frame. When the game is quit the page shows that it has ended.

#include <cstdio>
#include <memory>

#include "app/App.h"
#include "app/DataFolder.h"
#include "app/MainLoop.h"
#include "app/MainWindow.h"
#include "platform/video/Events.h"
#include "platform/web/PageLoop.h"

namespace {

using namespace kelvaro;

std::unique_ptr<App> app;
// The first frame is drawn whatever the queue holds.
bool framePending = true;
// The strong level's search, thought out in slices, wants the next step.
bool thinking = false;

// What the scene shows changes only through events (input, timer ticks) and
// the computer's reply, so a frame with no event waiting and no search to
// step would draw the picture the canvas already shows: the page loop then
// rests until an event comes.
PageState StepGame() {
    if (!framePending && !thinking && !EventWaiting()) return PageState::Idle;
    framePending = false;
    const LoopStep step = RunLoopStep();
    thinking = step.thinking;
    if (!step.quit) return PageState::Busy;
    theApp = nullptr;
    app.reset();
    ShutdownVideo();
    return PageState::Ended;
}

}  // namespace

int main() {
    EnterDataFolder();
    const WindowHandle window = CreateMainWindow();
    if (window == nullptr) {
        std::fputs("kelvaro: the page has no window for the game\n", stderr);
        return 1;
    }
    app = std::make_unique<App>(window);
    theApp = app.get();
    RunPageLoop(&StepGame);
    return 0;
}
