#pragma once

// Inside the browser build's window layer: the one window the page has, and
// the message queue that the page's events and timers feed.

#include "platform/video/Messages.h"

namespace kelvaro {

struct WindowObject {
    WindowProc windowProc = nullptr;
    std::uint32_t classStyle = 0;
    bool active = false;
};

// The page's window while it lives, else null.
WindowHandle PageWindow();

// Appends to the queue; false when it is full. A mouse move merges into a
// mouse move still waiting at the end of the queue.
bool QueueMessage(const Message& message);
// Whether a message of this kind and wParam already waits (a timer never has
// two ticks waiting).
bool MessageWaits(std::uint32_t message, WParam wParam);
void PurgeMessages(WindowHandle window);

// Starts and stops the page's mouse, touch and key listeners (WebInput.cpp).
void ListenToPage(WindowHandle window);
void StopListening();
void KillAllTimers();

}  // namespace kelvaro
