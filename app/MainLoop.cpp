#include "app/MainLoop.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/video/Messages.h"

namespace kelvaro {

LoopStep RunLoopStep() {
    Message message;
    while (PeekMessage(message, PeekNoRemove)) {
        if (GetMessage(message) == 0) {
            return {.quit = true, .exitCode = static_cast<int>(message.wParam)};
        }
        DispatchMessage(message);
    }
    // A present waits for the display (frame pacing), so an active window
    // draws at the display's pace without spinning.
    if (appActive != 1 || theApp == nullptr) return {};
    theApp->RenderFrame();
    return {.frameDrawn = true};
}

int RunMainLoop() {
    for (;;) {
        const LoopStep step = RunLoopStep();
        if (step.quit) return step.exitCode;
        if (!step.frameDrawn) WaitMessage();
    }
}

}  // namespace kelvaro
