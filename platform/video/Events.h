#pragma once

// The events of the program's thread: the platform's input, focus and window
// events and the timers' ticks (Timer.h), queued in the order they came.
//
// A main loop:
//     Event event;
//     for (;;) {
//         while (PollEvent(event)) {
//             if (event.kind == EventKind::Quit) return event.exitCode;
//             Handle(event);            // the program's own, then HandleWindowDefaults
//         }
//         if (active) DrawFrame(); else WaitForEvent();
//     }
//
// Mouse positions are in the pixels of the picture the screen shows
// (640 x 480 once the display mode is set), held inside it, otherwise in
// window pixels. A second press within the double-click time comes as
// LeftDoubleClick instead of LeftDown when the window asked for double clicks
// (the press order is down, up, double, up). Activation follows the keyboard
// focus. Consecutive mouse moves not yet taken from the queue merge into the
// newest. A window that moved, changed size or went to or from full screen
// under a pointer that did not move gets a mouse move to where the pointer
// now is in its picture.

#include <cstdint>

#include "platform/video/Window.h"

namespace kelvaro {

enum class EventKind {
    Quit,             // PushQuit: exitCode; belongs to no window
    Close,            // the window manager's close, Alt+F4, the platform's quit request
    Destroyed,        // DestroyWindow closed the window; the handle is no longer valid
    Activate,         // the window became active or inactive: active
    MouseMove,        // point
    LeftDown,         // point
    LeftUp,           // point
    LeftDoubleClick,  // point
    RightDown,        // point
    RightUp,          // point
    KeyDown,          // key, alt, repeat
    Timer,            // timerId
};

// The keys the program tells apart; every other key is Other.
enum class Key { Other, Return, Escape, Space, F4 };

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Event {
    EventKind kind = EventKind::Quit;
    WindowHandle window = nullptr;
    Point point{};
    Key key = Key::Other;
    bool alt = false;     // Alt was held with the key
    bool repeat = false;  // the key is held down and repeats
    bool active = false;
    int timerId = 0;
    int exitCode = 0;
};

// Takes the next waiting event; false when none waits.
bool PollEvent(Event& out);
// Whether an event waits, leaving it in the queue.
bool EventWaiting();
// Returns once an event waits (at once when one already does), without
// taking it; also when the platform has no event system at all.
void WaitForEvent();
// Queues an event for a window, taken in turn; false when the window is gone
// or the queue is full.
bool PushEvent(const Event& event);
// Queues a Quit event with the exit code.
void PushQuit(int exitCode);

}  // namespace kelvaro
