// The page's mouse, touch and key events as the window's events. Positions
// are in the pixels of the picture the canvas shows, whatever size the page
// scales it to. A touch is a left click where the finger goes down and up.

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "WebWindows.h"

namespace kelvaro {
namespace {

constexpr const char* Canvas = "#canvas";
constexpr double DoubleClickMs = 500.0;
constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;

WindowHandle listening = nullptr;
double lastLeftPress = -1e9;

Point PicturePoint(double cssX, double cssY) {
    double width = 0.0, height = 0.0;
    emscripten_get_element_css_size(Canvas, &width, &height);
    if (width <= 0.0 || height <= 0.0) return {0, 0};
    const auto x = static_cast<int>(std::floor(cssX * PictureWidth / width));
    const auto y = static_cast<int>(std::floor(cssY * PictureHeight / height));
    return {std::clamp(x, 0, PictureWidth - 1), std::clamp(y, 0, PictureHeight - 1)};
}

void Queue(EventKind kind, Point point) {
    if (listening != nullptr) QueueEvent({.kind = kind, .window = listening, .point = point});
}

// A second left press soon after the first is a double click, when the
// window asks for them.
void LeftPress(Point point, double now) {
    const bool doubled = listening->doubleClicks && now - lastLeftPress <= DoubleClickMs;
    Queue(doubled ? EventKind::LeftDoubleClick : EventKind::LeftDown, point);
    lastLeftPress = doubled ? -1e9 : now;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    if (listening == nullptr) return EM_FALSE;
    const Point point = PicturePoint(event->targetX, event->targetY);
    Queue(EventKind::MouseMove, point);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
        LeftPress(point, event->timestamp);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) {
        Queue(EventKind::LeftUp, point);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 2) {
        Queue(EventKind::RightDown, point);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 2) {
        Queue(EventKind::RightUp, point);
    }
    return type == EMSCRIPTEN_EVENT_MOUSEMOVE ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    if (listening == nullptr) return EM_FALSE;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged == 0) continue;
        const Point point = PicturePoint(touch.targetX, touch.targetY);
        Queue(EventKind::MouseMove, point);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) LeftPress(point, event->timestamp);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) Queue(EventKind::LeftUp, point);
        break;
    }
    // The browser would otherwise make mouse events of the same touch.
    return EM_TRUE;
}

Key KeyOf(const EmscriptenKeyboardEvent& event) {
    if (std::strcmp(event.key, "Enter") == 0) return Key::Return;
    if (std::strcmp(event.key, "Escape") == 0) return Key::Escape;
    if (std::strcmp(event.key, "F4") == 0) return Key::F4;
    if (std::strcmp(event.key, " ") == 0) return Key::Space;
    return Key::Other;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
    if (listening == nullptr) return EM_FALSE;
    const Key key = KeyOf(*event);
    QueueEvent({.kind = EventKind::KeyDown,
                .window = listening,
                .key = key,
                .alt = event->altKey != 0,
                .repeat = event->repeat != 0});
    // Alt+Enter is the game's; everything else keeps the browser's meaning.
    return key == Key::Return && event->altKey != 0 ? EM_TRUE : EM_FALSE;
}

void SetCallbacks(void* user) {
    const auto mouse = user != nullptr ? &OnMouse : nullptr;
    const auto touch = user != nullptr ? &OnTouch : nullptr;
    emscripten_set_mousedown_callback(Canvas, user, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(Canvas, user, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(Canvas, user, EM_TRUE, mouse);
    emscripten_set_touchstart_callback(Canvas, user, EM_TRUE, touch);
    emscripten_set_touchend_callback(Canvas, user, EM_TRUE, touch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE,
                                    user != nullptr ? &OnKey : nullptr);
}

}  // namespace

void ListenToPage(WindowHandle window) {
    listening = window;
    SetCallbacks(window);
}

void StopListening() {
    SetCallbacks(nullptr);
    listening = nullptr;
}

}  // namespace kelvaro
