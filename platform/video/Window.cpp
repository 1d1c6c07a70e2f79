#include "platform/video/Window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/MessageInternal.h"
#include "platform/video/Presenter.h"
#include "platform/video/VideoDrivers.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

struct ClassRecord {
    std::string name;
    WindowClass info;
    std::int32_t iconWidth = 0;
    std::int32_t iconHeight = 0;
    std::vector<std::uint8_t> iconRgba;  // empty: no icon
};

std::vector<ClassRecord>& Classes() {
    static std::vector<ClassRecord> classes;
    return classes;
}

std::vector<std::unique_ptr<WindowObject>>& Windows() {
    static std::vector<std::unique_ptr<WindowObject>> windows;
    return windows;
}

const ClassRecord* FindClass(const char* name) {
    if (name == nullptr) return nullptr;
    for (const ClassRecord& record : Classes()) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

void KeepIcon(const IconImage* icon, ClassRecord& record) {
    if (icon == nullptr || icon->rgba == nullptr || icon->width < 1 || icon->height < 1 ||
        icon->width > IconMaxSide || icon->height > IconMaxSide) {
        return;
    }
    record.iconWidth = icon->width;
    record.iconHeight = icon->height;
    const std::size_t bytes =
        static_cast<std::size_t>(icon->width) * static_cast<std::size_t>(icon->height) * 4;
    record.iconRgba.assign(icon->rgba, icon->rgba + bytes);
}

void SetIcon(SDL_Window* native, const ClassRecord& record) {
    if (record.iconRgba.empty()) return;
    // RGBA32 names the bytes in memory order, R first, on any byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(record.iconRgba.data()), record.iconWidth, record.iconHeight, 32,
        record.iconWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(native, surface);
    SDL_FreeSurface(surface);
}

// The window system's class of the program's windows (X11's WM_CLASS, also
// Wayland's app id): the first registered class name, as the desktop entry
// expects, unless the user's environment names one. The video library reads
// it once, when the video system starts.
void NameWindowSystemClass(const char* className) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_setenv("SDL_VIDEO_X11_WMCLASS", className, 0);
}

void Activate(WindowHandle window) {
    if (window->active) return;
    window->active = true;
    SendMessage(window, MsgActivate, ActivateActive, 0);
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
    // system starts again by itself for a later SetTimer.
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
    for (const auto& window : Windows()) QueueMessage(Message{window.get(), MsgClose, 0, 0});
}

void FocusChanged(WindowHandle window, bool active) {
    if (window->active == active) return;
    window->active = active;
    QueueMessage(Message{window, MsgActivate, active ? ActivateActive : ActivateInactive, 0});
}

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.className == nullptr || windowClass.windowProc == nullptr ||
        FindClass(windowClass.className) != nullptr) {
        return false;
    }
    ClassRecord record;
    record.name = windowClass.className;
    record.info = windowClass;
    KeepIcon(windowClass.icon, record);
    record.info.className = nullptr;  // the name lives in the record
    record.info.icon = nullptr;
    Classes().push_back(std::move(record));
    NameWindowSystemClass(windowClass.className);
    return true;
}

WindowHandle CreateAppWindow(const char* className, const char* title, std::uint32_t style,
                             std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height) {
    const ClassRecord* windowClass = FindClass(className);
    if (windowClass == nullptr) {
        SDL_SetError("no window class is registered by that name");
        return nullptr;
    }
    if (!EnsureVideoStarted()) return nullptr;
    if (width <= 0 || height <= 0) {
        SDL_SetError("a window of %d x %d pixels is empty", width, height);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if ((style & WindowStylePopup) != 0) flags |= SDL_WINDOW_BORDERLESS;
    if ((style & WindowStyleFullscreen) != 0) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* native =
        SDL_CreateWindow(title != nullptr ? title : "", x, y, width, height, flags);
    if (native == nullptr) return nullptr;
    SetIcon(native, *windowClass);

    auto object = std::make_unique<WindowObject>();
    object->native = native;
    object->id = SDL_GetWindowID(native);
    object->windowProc = windowClass->info.windowProc;
    object->classStyle = windowClass->info.style;
    object->cursor = windowClass->info.cursor;
    WindowHandle window = object.get();
    Windows().push_back(std::move(object));
    if (SendMessage(window, MsgCreate, 0, 0) == -1) {
        DestroyWindow(window);
        SDL_SetError("the window's procedure refused it");
        return nullptr;
    }
    return window;
}

std::string WindowFailureReason() {
    return SDL_GetError();
}

bool ShowWindow(WindowHandle window) {
    if (!IsWindow(window)) return false;
    SDL_ShowWindow(window->native);
    SDL_RaiseWindow(window->native);
    Activate(window);
    return true;
}

bool SetFocus(WindowHandle window) {
    if (!IsWindow(window)) return false;
    SDL_RaiseWindow(window->native);
    Activate(window);
    return true;
}

bool DestroyWindow(WindowHandle window) {
    if (!IsWindow(window) || window->destroying) return false;
    window->destroying = true;
    SendMessage(window, MsgDestroy, 0, 0);
    KillWindowTimers(window);
    Presenter::ForgetWindow(window->native);  // renderers go before their window
    SDL_DestroyWindow(window->native);
    PurgeMessages(window);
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

LResult SendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    if (!IsWindow(window)) return 0;
    return window->windowProc(window, message, wParam, lParam);
}

LResult DefaultWindowProc(WindowHandle window, std::uint32_t message, WParam wParam,
                          LParam lParam) {
    if (!IsWindow(window)) return 0;
    switch (message) {
        case MsgClose:
            DestroyWindow(window);
            break;
        case MsgKeyDown:
            if ((lParam & KeyFlagAlt) == 0) break;
            if (wParam == KeyReturn && (lParam & KeyFlagRepeat) == 0) {
                SetFullscreen(window, !IsFullscreen(window));
            } else if (wParam == KeyF4) {
                PostMessage(window, MsgClose, 0, 0);
            }
            break;
        case MsgSetCursor:
            if (window->cursor == ClassCursor::Arrow) ShowSystemCursor();
            break;
        default:
            break;
    }
    return 0;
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
    // picture again on the next frame in any case.
    Presenter::RequestRepaint(window->native);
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
