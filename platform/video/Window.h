#pragma once

// The program's window and its window procedure. A window belongs to a
// registered window class, which names the procedure that every message for
// the window is dispatched to (Messages.h). Windows are created hidden;
// ShowWindow shows and activates them.
//
// Everything here runs on the one thread that created the window.

#include <cstdint>
#include <string>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// The window procedure: gets every message dispatched or sent to a window of
// its class; passes what it does not handle on to DefaultWindowProc.
using WindowProc = LResult (*)(WindowHandle window, std::uint32_t message, WParam wParam,
                               LParam lParam);

// Window class styles.
inline constexpr std::uint32_t ClassStyleDoubleClicks = 1u
                                                        << 0;  // deliver MsgLeftButtonDoubleClick

// The system cursor a class puts up when the procedure leaves MsgSetCursor to
// the default handling.
enum class ClassCursor { None, Arrow };

// A window icon: straight (not premultiplied) RGBA, 4 bytes a pixel, rows
// from the top, so its transparent parts stay transparent on the title bar and
// the task bar. Sides from 1 to IconMaxSide pixels.
struct IconImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::uint8_t* rgba = nullptr;  // width * height * 4 bytes
};

inline constexpr std::int32_t IconMaxSide = 1024;

struct WindowClass {
    std::uint32_t style = 0;
    WindowProc windowProc = nullptr;
    ClassCursor cursor = ClassCursor::Arrow;
    const IconImage* icon = nullptr;  // copied at registration; null or unusable: no icon
    const char* className = nullptr;
};

// Window styles.
inline constexpr std::uint32_t WindowStylePopup = 1u << 0;  // no caption, no border
inline constexpr std::uint32_t WindowStyleFullscreen = 1u
                                                       << 1;  // covers the desktop, no mode switch

// False when the name is missing, taken, or there is no procedure. The first
// class registered before any window is made also names the program to the
// window system (X11's WM_CLASS), unless SDL_VIDEO_X11_WMCLASS is set already.
bool RegisterWindowClass(const WindowClass& windowClass);

// Creates a hidden window of a registered class; MsgCreate reaches its
// procedure before this returns (answering -1 to it refuses the window).
// Null when the class is unknown or the window cannot be made.
WindowHandle CreateAppWindow(const char* className, const char* title, std::uint32_t style,
                             std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height);

// Shows the window and makes it the active one (MsgActivate, sent at once).
bool ShowWindow(WindowHandle window);
// Gives the window the keyboard and makes it active if it is not.
bool SetFocus(WindowHandle window);

// Sends MsgDestroy to the procedure, stops the window's timers, releases the
// screen taken for it and closes it. Messages still queued for it are dropped.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

// Why the last CreateAppWindow that failed did, in SDL's own words (no
// display to connect to, say) or the layer's. Unless the user names a video
// driver (SDL_VIDEODRIVER), only drivers that show a real window are tried:
// without a display the window fails with "no display to show the game on"
// and SDL's reason, instead of opening where nobody can see it.
std::string WindowFailureReason();

// Calls the window's procedure at once and answers its result.
LResult SendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

// The default handling of a message:
// - MsgClose destroys the window (the window manager's close, Alt+F4);
// - MsgKeyDown with Alt: Enter switches between full screen and a window,
//   F4 closes the window;
// - MsgSetCursor puts up the class cursor;
// - everything else: nothing, result 0.
LResult DefaultWindowProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

// The desktop's size in pixels; 0 x 0 when there is no video system.
struct DesktopSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
DesktopSize GetDesktopSize();

// The system's mouse cursor over the program's windows: hidden or shown.
void HideSystemCursor();
void ShowSystemCursor();

// Full screen (desktop size, no mode switch) or a window on the desktop.
bool IsFullscreen(WindowHandle window);
bool SetFullscreen(WindowHandle window, bool fullscreen);

// The end of the program's use of windows, at the end of main: destroys the
// windows still open (as DestroyWindow does: MsgDestroy, their timers
// stopped, renderers before their windows) and stops the timer thread. The
// video system itself is left to the end of the process: closing it closes
// the display connection, which unloads the system's GL driver, and what the
// driver allocated for good then lies in a library no longer loaded, where a
// leak checker reports it and nothing can tell it from a leak of ours. The
// sound side closes its own part of the library.
void ShutdownVideo();

}  // namespace kelvaro
