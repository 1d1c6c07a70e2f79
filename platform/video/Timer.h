#pragma once

// Periodic timers of a window whose ticks arrive as Timer events (timerId =
// the id) on the window's thread. A timer never has more than one tick
// waiting: ticks that fall due while one is still queued are dropped, so a
// long computation is followed by one tick, not a burst.

#include <cstdint>

#include "platform/video/Window.h"

namespace kelvaro {

// Starts (or restarts) timer `timerId` of the window with the period in
// milliseconds. False when the window is gone or no timer can be made.
bool StartTimer(WindowHandle window, int timerId, std::uint32_t periodMs);
// Stops it; a tick of it still queued is dropped. False when there is none.
bool StopTimer(WindowHandle window, int timerId);

}  // namespace kelvaro
