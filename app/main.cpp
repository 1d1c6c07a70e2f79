// The entry: finds the game's data, opens the window, builds the application
// object and runs the main loop until the game is quit.

#include <cstdio>
#include <memory>

#include "app/App.h"
#include "app/DataFolder.h"
#include "app/MainLoop.h"
#include "app/MainWindow.h"

int main() {
    using namespace kelvaro;
    // Without the data the game still runs, just without pictures and sounds.
    EnterDataFolder();

    const WindowHandle window = CreateMainWindow();
    if (window == nullptr) {
        std::fprintf(stderr, "Kelvaro could not open its window: %s\n",
                     WindowFailureReason().c_str());
        ShutdownVideo();
        return 1;
    }

    auto app = std::make_unique<App>(window);
    // A screen that could not be taken has been reported in a message box
    // and its window destroyed; the quit that follows must not read as success.
    const bool screenTaken = app->display->GetScreen() != nullptr;
    theApp = app.get();
    const int exitCode = RunMainLoop();
    theApp = nullptr;
    // The application first: its sound device and its screen go before the
    // window system they were made in.
    app.reset();
    ShutdownVideo();
    return screenTaken ? exitCode : 1;
}
