// The window layer of the browser build: the page is the one window, and
// its events are the ones that the page's input and timers queue; the page
// itself cannot be closed by the program, so destroying the window ends the
// game and the page shows that it has ended.

#include <emscripten/emscripten.h>

#include <deque>

#include "PageLoop.h"
#include "WebWindows.h"
#include "platform/video/Window.h"

namespace kelvaro {
namespace {

constexpr std::size_t QueueLimit = 10000;

WindowObject* pageWindow = nullptr;
std::deque<Event> queue;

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

bool QueueEvent(const Event& event) {
    if (event.kind == EventKind::MouseMove && !queue.empty() &&
        queue.back().kind == EventKind::MouseMove && queue.back().window == event.window) {
        queue.back().point = event.point;
        return true;
    }
    if (queue.size() >= QueueLimit) return false;
    queue.push_back(event);
    WakePageLoop();
    return true;
}

bool TimerTickWaits(int timerId) {
    for (const Event& waiting : queue) {
        if (waiting.kind == EventKind::Timer && waiting.timerId == timerId) return true;
    }
    return false;
}

// The page's window has no name of its own to give: the page names the game.
void NameProgramForWindowSystem(const char*) {}

WindowHandle CreateWindow(const WindowOptions& options) {
    if (pageWindow != nullptr) return nullptr;
    pageWindow = new WindowObject{options.doubleClicks};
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
        QueueEvent(Event{.kind = EventKind::Activate, .window = window, .active = true});
    }
    return true;
}

bool DestroyWindow(WindowHandle window) {
    if (window == nullptr || window != pageWindow) return false;
    StopListening();
    StopAllTimers();
    std::erase_if(queue, [window](const Event& event) { return event.window == window; });
    QueueEvent(Event{.kind = EventKind::Destroyed, .window = window});
    pageWindow = nullptr;
    delete window;
    return true;
}

bool IsWindow(WindowHandle window) {
    return window != nullptr && window == pageWindow;
}

void HandleWindowDefaults(const Event& event) {
    const WindowHandle window = event.window;
    if (!IsWindow(window)) return;
    if (event.kind == EventKind::Close) {
        DestroyWindow(window);
    } else if (event.kind == EventKind::KeyDown && event.alt && event.key == Key::Return) {
        SetFullscreen(window, !IsFullscreen(window));
    } else if (event.kind == EventKind::KeyDown && event.alt && event.key == Key::F4) {
        DestroyWindow(window);
    }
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

bool PollEvent(Event& out) {
    if (queue.empty()) return false;
    out = queue.front();
    queue.pop_front();
    return true;
}

bool EventWaiting() {
    return !queue.empty();
}

// The page never blocks: the game is stepped only when an event waits or a
// frame is due.
void WaitForEvent() {}

bool PushEvent(const Event& event) {
    return IsWindow(event.window) && QueueEvent(event);
}

void PushQuit(int exitCode) {
    queue.push_back(Event{.kind = EventKind::Quit, .exitCode = exitCode});
    WakePageLoop();
}

}  // namespace kelvaro
