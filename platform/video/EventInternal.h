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

// The event type the timer callbacks push; registered once at start.
Uint32 TimerEventType();
void TimerEventArrived(const SDL_UserEvent& event);
void StopWindowTimers(WindowHandle window);

}  // namespace kelvaro
