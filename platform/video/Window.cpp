#include "platform/video/Window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/EventInternal.h"
#include "platform/video/Presenter.h"
#include "platform/video/VideoDrivers.h"
#include "platform/video/WindowInternal.h"
#include "platform/video/X11Decorations.h"

namespace kelvaro {
namespace {

std::vector<std::unique_ptr<WindowObject>>& Windows() {
    static std::vector<std::unique_ptr<WindowObject>> windows;
    return windows;
}

bool UsableIcon(const IconImage* icon) {
    return icon != nullptr && icon->rgba != nullptr && icon->width >= 1 && icon->height >= 1 &&
           icon->width <= IconMaxSide && icon->height <= IconMaxSide;
}

void SetIcon(SDL_Window* native, const IconImage* icon) {
    if (!UsableIcon(icon)) return;
    // RGBA32 names the bytes in memory order, R first, on any byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon->rgba), icon->width, icon->height, 32, icon->width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(native, surface);  // the window system keeps its own copy
    SDL_FreeSurface(surface);
}

// The size of the window when it leaves full screen: the largest whole
// multiple of the picture that fits well inside the desktop.
void WindowedSize(WindowHandle window, int& width, int& height) {
    const int pictureWidth = window->pictureWidth > 0 ? window->pictureWidth : 640;
    const int pictureHeight = window->pictureHeight > 0 ? window->pictureHeight : 480;
    SDL_DisplayMode desktop{};
    int factor = 1;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        factor = std::max(
            1, std::min(desktop.w * 9 / 10 / pictureWidth, desktop.h * 9 / 10 / pictureHeight));
    }
    width = pictureWidth * factor;
    height = pictureHeight * factor;
}

// Puts the window over the whole of its display, without a border, before
// full screen is asked for. A window manager would move and size a full-screen
// window itself; without one nothing does, and the renderer, told the window
// now has the display's size, would draw a display-sized picture into the
// window as it was: an enlarged corner, with the pointer mapped off it.
void CoverDisplay(SDL_Window* native) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(native), &display) != 0) return;
    SDL_SetWindowResizable(native, SDL_FALSE);
    SDL_SetWindowBordered(native, SDL_FALSE);
    SDL_SetWindowPosition(native, display.x, display.y);
    SDL_SetWindowSize(native, display.w, display.h);
}

}  // namespace

bool EnsureVideoStarted() {
    static bool started = false;
    // Why the video system did not start; a failure stands for the rest of
    // the run, as trying again would only probe every display system again.
    static std::string failure;
    const auto fail = [](std::string reason) {
        failure = std::move(reason);
        SDL_SetError("%s", failure.c_str());
        return false;
    };
    if (started) return true;
    if (!failure.empty()) return fail(failure);
    if (!UserChoseVideoDriver()) {
        const std::string drivers = VisibleVideoDrivers();
        if (drivers.empty())
            return fail("no display to show the game on (SDL has no driver for one)");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("no display to show the game on (") + SDL_GetError() + ")");
    }
    PrepareX11Decorations();
    TimerEventType();
    SDL_StopTextInput();  // keys arrive as key presses only
    started = true;
    return true;
}

void ShutdownVideo() {
    // Over a copy of the list: DestroyWindow takes each window out of it.
    std::vector<WindowHandle> open;
    for (const auto& window : Windows()) open.push_back(window.get());
    for (WindowHandle window : open) DestroyWindow(window);
    // No timer thread may push events into the program's exit. The timer
    // system starts again by itself for a later StartTimer.
    if (SDL_WasInit(SDL_INIT_TIMER) != 0) SDL_QuitSubSystem(SDL_INIT_TIMER);
}

SDL_Window* NativeWindow(WindowHandle window) {
    return IsWindow(window) ? window->native : nullptr;
}

void SetWindowPictureSize(WindowHandle window, int width, int height) {
    if (!IsWindow(window)) return;
    window->pictureWidth = width;
    window->pictureHeight = height;
}

WindowHandle FindWindowById(Uint32 id) {
    for (const auto& window : Windows()) {
        if (window->id == id) return window.get();
    }
    return nullptr;
}

void CloseAllWindows() {
    for (const auto& window : Windows()) {
        QueueEvent(Event{.kind = EventKind::Close, .window = window.get()});
    }
}

void RereadPointers() {
    for (const auto& window : Windows()) {
        if (!window->pointerToReread) continue;
        window->pointerToReread = false;
        ReportPointer(window.get());
    }
}

void SetActive(WindowHandle window, bool active) {
    if (window->active == active) return;
    window->active = active;
    QueueEvent(Event{.kind = EventKind::Activate, .window = window, .active = active});
}

void NameProgramForWindowSystem(const char* name) {
    if (name != nullptr && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
    }
}

WindowHandle CreateWindow(const WindowOptions& options) {
    if (!EnsureVideoStarted()) return nullptr;
    if (options.width <= 0 || options.height <= 0) {
        SDL_SetError("a window of %d x %d pixels is empty", options.width, options.height);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (options.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* native = SDL_CreateWindow(options.title != nullptr ? options.title : "", options.x,
                                          options.y, options.width, options.height, flags);
    if (native == nullptr) return nullptr;
    SetIcon(native, options.icon);

    auto object = std::make_unique<WindowObject>();
    object->native = native;
    object->id = SDL_GetWindowID(native);
    object->doubleClicks = options.doubleClicks;
    WindowHandle window = object.get();
    Windows().push_back(std::move(object));
    return window;
}

std::string WindowFailureReason() {
    return SDL_GetError();
}

bool ShowWindow(WindowHandle window) {
    if (!IsWindow(window)) return false;
    SDL_ShowWindow(window->native);
    SDL_RaiseWindow(window->native);
    SetActive(window, true);
    return true;
}

bool SetFocus(WindowHandle window) {
    if (!IsWindow(window)) return false;
    SDL_RaiseWindow(window->native);
    SetActive(window, true);
    return true;
}

bool DestroyWindow(WindowHandle window) {
    if (!IsWindow(window) || window->destroying) return false;
    window->destroying = true;
    StopWindowTimers(window);
    Presenter::ForgetWindow(window->native);  // renderers go before their window
    SDL_DestroyWindow(window->native);
    PurgeEvents(window);
    QueueEvent(Event{.kind = EventKind::Destroyed, .window = window});
    auto& windows = Windows();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const auto& object) { return object.get() == window; }),
                  windows.end());
    return true;
}

bool IsWindow(WindowHandle window) {
    if (window == nullptr) return false;
    const auto& windows = Windows();
    return std::any_of(windows.begin(), windows.end(),
                       [window](const auto& object) { return object.get() == window; });
}

void HandleWindowDefaults(const Event& event) {
    const WindowHandle window = event.window;
    if (!IsWindow(window)) return;
    if (event.kind == EventKind::Close) {
        DestroyWindow(window);
    } else if (event.kind == EventKind::KeyDown && event.alt) {
        if (event.key == Key::Return && !event.repeat) {
            SetFullscreen(window, !IsFullscreen(window));
        } else if (event.key == Key::F4) {
            PushEvent(Event{.kind = EventKind::Close, .window = window});
        }
    }
}

DesktopSize GetDesktopSize() {
    SDL_DisplayMode desktop{};
    if (!EnsureVideoStarted() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return {};
    return {desktop.w, desktop.h};
}

void HideSystemCursor() {
    if (EnsureVideoStarted()) SDL_ShowCursor(SDL_DISABLE);
}

void ShowSystemCursor() {
    if (!EnsureVideoStarted()) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

bool IsFullscreen(WindowHandle window) {
    return IsWindow(window) && (SDL_GetWindowFlags(window->native) &
                                SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool SetFullscreen(WindowHandle window, bool fullscreen) {
    if (!IsWindow(window)) return false;
    // The window system reports the new size later, if at all: show the
    // picture again on the next frame in any case, and the pointer where it
    // now is in it.
    Presenter::RequestRepaint(window->native);
    window->pointerToReread = true;
    if (fullscreen) {
        CoverDisplay(window->native);
        return SDL_SetWindowFullscreen(window->native, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    if (SDL_SetWindowFullscreen(window->native, 0) != 0) return false;
    int width = 0;
    int height = 0;
    WindowedSize(window, width, height);
    SDL_SetWindowBordered(window->native, SDL_TRUE);
    SDL_SetWindowResizable(window->native, SDL_TRUE);
    SDL_SetWindowSize(window->native, width, height);
    SDL_SetWindowPosition(window->native, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

}  // namespace kelvaro
