#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/video/EventInternal.h"
#include "platform/video/Presenter.h"

namespace kelvaro {
namespace {

// A position in the pixels of the picture the window shows (the renderer has
// already scaled it there), held inside that picture; window pixels when the
// window shows none.
Point PointInWindow(WindowHandle window, int x, int y) {
    int width = window->pictureWidth;
    int height = window->pictureHeight;
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window->native, &width, &height);
    x = std::clamp(x, 0, std::max(width - 1, 0));
    y = std::clamp(y, 0, std::max(height - 1, 0));
    return {x, y};
}

// Where the pointer is in the window, in window pixels, read from the
// window system itself: after the window moved or changed size, SDL's own
// idea of it is where the pointer was in the window as it was before (and
// a motion event from before the change can still be on its way).
std::optional<Point> PointerInWindowPixels(SDL_Window* native) {
    if (SDL_GetMouseFocus() != native) return std::nullopt;
    int x = 0;
    int y = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(native, &left, &top);
    SDL_GetWindowSize(native, &width, &height);
    x -= left;
    y -= top;
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    return Point{x, y};
}

void QueueMouseMove(WindowHandle window, Point point) {
    if (MergeMouseMove(window, point)) return;
    QueueEvent(Event{.kind = EventKind::MouseMove, .window = window, .point = point});
}

Key KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_F4:
            return Key::F4;
        default:
            return Key::Other;
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetActive(window, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetActive(window, false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            QueueEvent(Event{.kind = EventKind::Close, .window = window});
            break;
        case SDL_WINDOWEVENT_MOVED:
            window->pointerToReread = true;
            break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->pointerToReread = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The window's pixels are gone or moved: the next frame is shown
            // even when the picture has not changed.
            Presenter::RequestRepaint(window->native);
            break;
        default:
            break;
    }
}

void TranslateMotion(const SDL_MouseMotionEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    QueueMouseMove(window, PointInWindow(window, event.x, event.y));
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    EventKind kind = EventKind::LeftUp;
    if (event.button == SDL_BUTTON_LEFT) {
        // Every second press of a run of quick clicks is a double click.
        const bool second = event.clicks >= 2 && event.clicks % 2 == 0;
        kind = !down ? EventKind::LeftUp
                     : (second && window->doubleClicks ? EventKind::LeftDoubleClick
                                                       : EventKind::LeftDown);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        kind = down ? EventKind::RightDown : EventKind::RightUp;
    } else {
        return;
    }
    QueueEvent(
        Event{.kind = kind, .window = window, .point = PointInWindow(window, event.x, event.y)});
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    QueueEvent(Event{.kind = EventKind::KeyDown,
                     .window = window,
                     .key = KeyOf(event.keysym.sym),
                     .alt = (event.keysym.mod & KMOD_ALT) != 0,
                     .repeat = event.repeat != 0});
}

}  // namespace

void ReportPointer(WindowHandle window) {
    const std::optional<Point> pixel = PointerInWindowPixels(window->native);
    if (!pixel) return;
    Point point = *pixel;
    // Into the picture's pixels, as SDL maps the pointer of motion events.
    SDL_Renderer* renderer = SDL_GetRenderer(window->native);
    if (renderer != nullptr && window->pictureWidth > 0 && window->pictureHeight > 0) {
        float x = 0;
        float y = 0;
        SDL_RenderWindowToLogical(renderer, point.x, point.y, &x, &y);
        point = {static_cast<std::int32_t>(std::floor(x)),
                 static_cast<std::int32_t>(std::floor(y))};
    }
    QueueMouseMove(window, PointInWindow(window, point.x, point.y));
}

void TranslateEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotion(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button);
            break;
        case SDL_KEYDOWN:
            TranslateKey(event.key);
            break;
        case SDL_QUIT:
            CloseAllWindows();  // the platform asks to end: close as the user would
            break;
        case SDL_RENDER_TARGETS_RESET:
            Presenter::ResetAll(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            Presenter::ResetAll(true);
            break;
        default:
            if (event.type == TimerEventType()) TimerEventArrived(event.user);
            break;
    }
}

}  // namespace kelvaro
