#pragma once

// Inside the layer: the window records and the queue operations shared by
// the window, event and timer parts.

#include <SDL.h>

#include "platform/video/Events.h"

namespace kelvaro {

struct WindowObject {
    SDL_Window* native = nullptr;
    Uint32 id = 0;
    bool doubleClicks = false;
    bool active = false;
    bool destroying = false;
    int pictureWidth = 0;  // the screen's picture size, 0 while none is shown
    int pictureHeight = 0;
    // The window moved, changed size or went to or from full screen since
    // the pointer's place was last reported.
    bool pointerToReread = false;
};

// The live window with this SDL id, or null.
WindowHandle FindWindowById(Uint32 id);
// Every live window, for events meant for all (the platform's quit request).
void CloseAllWindows();
// Activation changed: queues an Activate event when it really changed.
void SetActive(WindowHandle window, bool active);

// Appends to the queue; false when it is full.
bool QueueEvent(const Event& event);
// Updates the newest queued event when it is a mouse move of the same
// window, so moves that pile up merge; false when there is none to merge into.
bool MergeMouseMove(WindowHandle window, Point point);
// Drops every queued event of a window.
void PurgeEvents(WindowHandle window);

// Turns one platform event into queued events (or none).
void TranslateEvent(const SDL_Event& event);
// Queues a mouse move to where the pointer now is for every window marked
// pointerToReread (once every platform event waiting has been translated).
void RereadPointers();
// Queues a mouse move to where the pointer is in the window's picture, read
// afresh from the window system; nothing while the pointer is elsewhere.
void ReportPointer(WindowHandle window);

// The event type the timer callbacks push; registered once at start.
Uint32 TimerEventType();
void TimerEventArrived(const SDL_UserEvent& event);
void StopWindowTimers(WindowHandle window);

}  // namespace kelvaro
