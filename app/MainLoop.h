#pragma once

// The main loop, as one step that a caller repeats: every waiting event is
// handled, the application does its work between frames (a search thought
// out in slices gets its slice), then one frame is drawn while the window is
// active. The desktop loop repeats it and sleeps until an event comes
// whenever no frame was drawn and nothing is being thought out; a host that
// owns the loop (a browser page) calls it once per animation frame.

namespace kelvaro {

struct LoopStep {
    bool quit = false;  // a Quit event was taken; exitCode holds its code
    int exitCode = 0;
    bool frameDrawn = false;
    bool thinking = false;  // the application wants further steps without an event
};

LoopStep RunLoopStep();

// Steps until the game is quit; returns the quit code.
int RunMainLoop();

}  // namespace kelvaro
