#pragma once

// Inside the layer: the window records and the queue operations shared by
// the window, message, event and timer parts.

#include <SDL.h>

#include <cstdint>

#include "platform/video/Messages.h"

namespace kelvaro {

struct WindowObject {
    SDL_Window* native = nullptr;
    Uint32 id = 0;
    WindowProc windowProc = nullptr;
    std::uint32_t classStyle = 0;
    ClassCursor cursor = ClassCursor::Arrow;
    bool active = false;
    bool destroying = false;
    int pictureWidth = 0;  // the screen's picture size, 0 while none is shown
    int pictureHeight = 0;
};

// The live window with this SDL id, or null.
WindowHandle FindWindowById(Uint32 id);
// Every live window, for events meant for all (the platform's quit request).
void CloseAllWindows();
// Activation changed by focus: queues MsgActivate when it really changed.
void FocusChanged(WindowHandle window, bool active);

// Appends to the queue; false when it is full.
bool QueueMessage(const Message& message);
// Updates the newest queued message when it is a mouse move of the same
// window, so moves that pile up merge; false when there is none to merge into.
bool MergeMouseMove(WindowHandle window, LParam point);
// Drops every queued message of a window.
void PurgeMessages(WindowHandle window);

// Turns one platform event into queued messages (or none).
void TranslateEvent(const SDL_Event& event);

// The event type the timer callbacks push; registered once at start.
Uint32 TimerEventType();
void TimerEventArrived(const SDL_UserEvent& event);
void KillWindowTimers(WindowHandle window);

}  // namespace kelvaro
