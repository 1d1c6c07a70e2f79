#pragma once

// The program's one window and what it does with its events.

#include <cstdint>

#include "platform/video/Events.h"

namespace kelvaro {

class App;

// The one application object; events reach the handlers through it once it
// is set. Events that come earlier get the window's default handling only.
extern App* theApp;
// 1 while the window is active; frames are drawn only then.
extern std::int32_t appActive;

inline constexpr const char* MainWindowName = "Kelvaro";  // title, and the window system's class
inline constexpr int ReplyTimerId = 1;
inline constexpr std::uint32_t ReplyTimerPeriodMs = 500;

// Hands one event of the window to the application's handlers, then to the
// window's default handling (HandleWindowDefaults). The window's end queues
// a quit with code 0.
void HandleMainWindowEvent(const Event& event);

// Creates, shows and focuses a borderless window covering the desktop and
// starts its reply timer. Null when it cannot be created.
WindowHandle CreateMainWindow();

}  // namespace kelvaro
