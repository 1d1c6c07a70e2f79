#pragma once

// The page owns the loop: it calls the game once per animation frame.

namespace kelvaro {

enum class PageState {
    Busy,   // call again on the next animation frame
    Idle,   // nothing to do until a message comes
    Ended,  // the game has ended
};
using PageStep = PageState (*)();

// Calls `step` on the page's animation frames: on every one while it is busy,
// none while it is idle until WakePageLoop; once it has ended, shows the
// page's "game ended" view. Returns at once: the browser runs the frames.
void RunPageLoop(PageStep step);

// A message came: an idle loop runs again from the next animation frame.
void WakePageLoop();

}  // namespace kelvaro
