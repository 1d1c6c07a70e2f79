#pragma once

// Inside the browser build's window layer: the one window the page has, and
// the event queue that the page's input and timers feed.

#include "platform/video/Events.h"

namespace kelvaro {

struct WindowObject {
    bool doubleClicks = false;
    bool active = false;
};

// The page's window while it lives, else null.
WindowHandle PageWindow();

// Appends to the queue; false when it is full. A mouse move merges into a
// mouse move still waiting at the end of the queue.
bool QueueEvent(const Event& event);
// Whether a tick of this timer already waits (a timer never has two ticks
// waiting).
bool TimerTickWaits(int timerId);

// Starts and stops the page's mouse, touch and key listeners (WebInput.cpp).
void ListenToPage(WindowHandle window);
void StopListening();
void StopAllTimers();

}  // namespace kelvaro
