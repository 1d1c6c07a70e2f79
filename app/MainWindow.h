#pragma once

// The program's one window and its window procedure.

#include <cstdint>

#include "platform/video/Window.h"

namespace kelvaro {

class App;

// The one application object; the window procedure reaches the handlers
// through it once it is set. Messages that come earlier get the default
// handling only.
extern App* theApp;
// 1 while the window is active; frames are drawn only then.
extern std::int32_t appActive;

inline constexpr const char* MainWindowClassName = "Kelvaro";
inline constexpr const char* MainWindowTitle = "Kelvaro";
inline constexpr std::uintptr_t ReplyTimerId = 1;
inline constexpr std::uint32_t ReplyTimerPeriodMs = 500;

LResult MainWindowProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

// Registers the window class (once) and creates, shows and focuses a
// borderless window covering the desktop. Null when it cannot be created.
WindowHandle CreateMainWindow();

}  // namespace kelvaro
