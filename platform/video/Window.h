#pragma once

// The program's window. Windows are created hidden; ShowWindow shows and
// activates them. What happens to a window comes as events (Events.h) that
// the program takes in its own loop; HandleWindowDefaults does what every
// window of the program does with them.
//
// Everything here runs on the one thread that created the window.

#include <cstdint>
#include <string>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

struct Event;

// A window icon: straight (not premultiplied) RGBA, 4 bytes a pixel, rows
// from the top, so its transparent parts stay transparent on the title bar and
// the task bar. Sides from 1 to IconMaxSide pixels.
struct IconImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::uint8_t* rgba = nullptr;  // width * height * 4 bytes
};

inline constexpr std::int32_t IconMaxSide = 1024;

struct WindowOptions {
    const char* title = "";
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool borderless = false;
    bool fullscreen = false;          // covers the desktop, no mode switch
    bool doubleClicks = false;        // a quick second press comes as LeftDoubleClick
    const IconImage* icon = nullptr;  // copied; null or unusable: no icon
};

// Names the program to the window system (X11's WM_CLASS, also Wayland's app
// id), as the desktop entry expects, for the windows created from now on.
// Only before the video system starts, which reads it once; the first name
// given stays, and a name in the user's environment (SDL_VIDEO_X11_WMCLASS)
// stays too.
void NameProgramForWindowSystem(const char* name);

// Creates a hidden window. Null when it cannot be made (WindowFailureReason).
WindowHandle CreateWindow(const WindowOptions& options);

// Shows the window and makes it the active one (an Activate event, queued).
bool ShowWindow(WindowHandle window);
// Gives the window the keyboard and makes it active if it is not.
bool SetFocus(WindowHandle window);

// Stops the window's timers, releases the screen taken for it and closes it.
// Events still queued for it are dropped, and a Destroyed event is queued.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

// Why the last CreateWindow that failed did, in SDL's own words (no
// display to connect to, say) or the layer's. Unless the user names a video
// driver (SDL_VIDEODRIVER), only drivers that show a real window are tried:
// without a display the window fails with "no display to show the game on"
// and SDL's reason, instead of opening where nobody can see it.
std::string WindowFailureReason();

// What every window of the program does with its events, after the
// program's own handling:
// - Close destroys the window (the window manager's close, Alt+F4);
// - KeyDown with Alt: Enter switches between full screen and a window,
//   F4 queues a Close;
// - everything else: nothing.
void HandleWindowDefaults(const Event& event);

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
// windows still open (as DestroyWindow does: their timers stopped,
// renderers before their windows) and stops the timer thread. The
// video system itself is left to the end of the process: closing it closes
// the display connection, which unloads the system's GL driver, and what the
// driver allocated for good then lies in a library no longer loaded, where a
// leak checker reports it and nothing can tell it from a leak of ours. The
// sound side closes its own part of the library.
void ShutdownVideo();

}  // namespace kelvaro
