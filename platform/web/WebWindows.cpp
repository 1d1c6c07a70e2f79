// The window layer of the browser build: the page is the one window. Its
// procedure gets the messages that the page's events and timers queue; the
// page itself cannot be closed by the program, so destroying the window ends
// the game and the page shows that it has ended.

#include <emscripten/emscripten.h>

#include <deque>
#include <string>

#include "PageLoop.h"
#include "WebWindows.h"
#include "platform/video/Window.h"

namespace kelvaro {
namespace {

constexpr std::size_t QueueLimit = 10000;

struct RegisteredClass {
    std::string name;
    WindowProc windowProc = nullptr;
    std::uint32_t style = 0;
};

RegisteredClass pageClass;
WindowObject* pageWindow = nullptr;
std::deque<Message> queue;

EM_JS(void, kelvaro_page_cursor, (int visible), {
    if (Module.kelvaroCanvas) Module.kelvaroCanvas.showCursor(visible != 0);
});

EM_JS(int, kelvaro_page_fullscreen, (),
      { return Module.kelvaroCanvas ? (Module.kelvaroCanvas.isFullscreen() ? 1 : 0) : 0; });

EM_JS(int, kelvaro_page_set_fullscreen, (int on),
      { return Module.kelvaroCanvas ? (Module.kelvaroCanvas.setFullscreen(on != 0) ? 1 : 0) : 0; });

EM_JS(int, kelvaro_page_size, (int height), { return height ? screen.height : screen.width; });

}  // namespace

WindowHandle PageWindow() {
    return pageWindow;
}

bool QueueMessage(const Message& message) {
    if (message.message == MsgMouseMove && !queue.empty() && queue.back().message == MsgMouseMove &&
        queue.back().window == message.window) {
        queue.back().lParam = message.lParam;
        return true;
    }
    if (queue.size() >= QueueLimit) return false;
    queue.push_back(message);
    WakePageLoop();
    return true;
}

bool MessageWaits(std::uint32_t message, WParam wParam) {
    for (const Message& waiting : queue) {
        if (waiting.message == message && waiting.wParam == wParam) return true;
    }
    return false;
}

void PurgeMessages(WindowHandle window) {
    std::erase_if(queue, [window](const Message& m) { return m.window == window; });
}

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.className == nullptr || windowClass.windowProc == nullptr ||
        !pageClass.name.empty()) {
        return false;
    }
    pageClass = {windowClass.className, windowClass.windowProc, windowClass.style};
    return true;
}

WindowHandle CreateAppWindow(const char* className, const char*, std::uint32_t, std::int32_t,
                             std::int32_t, std::int32_t, std::int32_t) {
    if (className == nullptr || pageClass.name != className || pageWindow != nullptr) {
        return nullptr;
    }
    pageWindow = new WindowObject{pageClass.windowProc, pageClass.style};
    if (SendMessage(pageWindow, MsgCreate, 0, 0) == -1) {
        delete pageWindow;
        pageWindow = nullptr;
        return nullptr;
    }
    return pageWindow;
}

bool ShowWindow(WindowHandle window) {
    if (window == nullptr || window != pageWindow) return false;
    ListenToPage(window);
    return SetFocus(window);
}

bool SetFocus(WindowHandle window) {
    if (window == nullptr || window != pageWindow) return false;
    if (!window->active) {
        window->active = true;
        SendMessage(window, MsgActivate, ActivateActive, 0);
    }
    return true;
}

bool DestroyWindow(WindowHandle window) {
    if (window == nullptr || window != pageWindow) return false;
    SendMessage(window, MsgDestroy, 0, 0);
    StopListening();
    KillAllTimers();
    PurgeMessages(window);
    pageWindow = nullptr;
    delete window;
    return true;
}

bool IsWindow(WindowHandle window) {
    return window != nullptr && window == pageWindow;
}

LResult SendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    if (!IsWindow(window)) return 0;
    return window->windowProc(window, message, wParam, lParam);
}

LResult DefaultWindowProc(WindowHandle window, std::uint32_t message, WParam wParam,
                          LParam lParam) {
    switch (message) {
        case MsgClose:
            DestroyWindow(window);
            break;
        case MsgKeyDown:
            if ((lParam & KeyFlagAlt) != 0 && wParam == KeyReturn) {
                SetFullscreen(window, !IsFullscreen(window));
            } else if ((lParam & KeyFlagAlt) != 0 && wParam == KeyF4) {
                DestroyWindow(window);
            }
            break;
        case MsgSetCursor:
            kelvaro_page_cursor(1);
            break;
        default:
            break;
    }
    return 0;
}

DesktopSize GetDesktopSize() {
    return {kelvaro_page_size(0), kelvaro_page_size(1)};
}

void HideSystemCursor() {
    kelvaro_page_cursor(0);
}

void ShowSystemCursor() {
    kelvaro_page_cursor(1);
}

bool IsFullscreen(WindowHandle window) {
    return IsWindow(window) && kelvaro_page_fullscreen() != 0;
}

bool SetFullscreen(WindowHandle window, bool fullscreen) {
    return IsWindow(window) && kelvaro_page_set_fullscreen(fullscreen ? 1 : 0) != 0;
}

void ShutdownVideo() {
    if (pageWindow != nullptr) DestroyWindow(pageWindow);
    queue.clear();
}

bool PeekMessage(Message& out, std::uint32_t flags) {
    if (queue.empty()) return false;
    out = queue.front();
    if (flags == PeekRemove) queue.pop_front();
    return true;
}

// The page never blocks: the game is stepped only when a message waits or a
// frame is due, so GetMessage is only asked when PeekMessage found one.
int GetMessage(Message& out) {
    if (!PeekMessage(out, PeekRemove)) out = Message{};
    return out.message == MsgQuit ? 0 : 1;
}

LResult DispatchMessage(const Message& message) {
    return SendMessage(message.window, message.message, message.wParam, message.lParam);
}

void WaitMessage() {}

bool PostMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    return IsWindow(window) && QueueMessage({window, message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
    queue.push_back({nullptr, MsgQuit, static_cast<WParam>(exitCode), 0});
    WakePageLoop();
}

}  // namespace kelvaro
