#include "app/MainLoop.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/video/Events.h"

namespace kelvaro {

LoopStep RunLoopStep() {
    Event event;
    while (PollEvent(event)) {
        if (event.kind == EventKind::Quit) return {.quit = true, .exitCode = event.exitCode};
        HandleMainWindowEvent(event);
    }
    if (theApp == nullptr) return {};
    theApp->ThinkBetweenFrames();
    const bool thinking = theApp->Thinking();
    // A present waits for the display (frame pacing), so an active window
    // draws at the display's pace without spinning.
    if (appActive != 1) return {.thinking = thinking};
    theApp->RenderFrame();
    return {.frameDrawn = true, .thinking = thinking};
}

int RunMainLoop() {
    for (;;) {
        const LoopStep step = RunLoopStep();
        if (step.quit) return step.exitCode;
        if (!step.frameDrawn && !step.thinking) WaitForEvent();
    }
}

}  // namespace kelvaro
