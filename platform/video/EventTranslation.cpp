#include <algorithm>

#include "platform/video/MessageInternal.h"
#include "platform/video/Presenter.h"

namespace kelvaro {
namespace {

// A position in the pixels of the picture the window shows (the renderer has
// already scaled it there), held inside that picture; window pixels when the
// window shows none.
LParam PointInWindow(WindowHandle window, int x, int y) {
    int width = window->pictureWidth;
    int height = window->pictureHeight;
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window->native, &width, &height);
    x = std::clamp(x, 0, std::max(width - 1, 0));
    y = std::clamp(y, 0, std::max(height - 1, 0));
    return MakePointLParam(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
}

WParam KeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<WParam>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WParam>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyReturn;
        case SDLK_ESCAPE:
            return KeyEscape;
        case SDLK_SPACE:
            return KeySpace;
        case SDLK_F4:
            return KeyF4;
        default:
            return KeyOther;
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FocusChanged(window, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FocusChanged(window, false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            QueueMessage(Message{window, MsgClose, 0, 0});
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
    const LParam point = PointInWindow(window, event.x, event.y);
    if (MergeMouseMove(window, point)) return;
    QueueMessage(Message{window, MsgSetCursor, 0, 0});
    QueueMessage(Message{window, MsgMouseMove, 0, point});
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    std::uint32_t message = MsgNull;
    if (event.button == SDL_BUTTON_LEFT) {
        // Every second press of a run of quick clicks is a double click.
        const bool second = event.clicks >= 2 && event.clicks % 2 == 0;
        const bool wantsDouble = (window->classStyle & ClassStyleDoubleClicks) != 0;
        message = !down ? MsgLeftButtonUp
                        : (second && wantsDouble ? MsgLeftButtonDoubleClick : MsgLeftButtonDown);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        message = down ? MsgRightButtonDown : MsgRightButtonUp;
    } else {
        return;
    }
    QueueMessage(Message{window, message, 0, PointInWindow(window, event.x, event.y)});
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    WindowHandle window = FindWindowById(event.windowID);
    if (window == nullptr) return;
    LParam flags = 0;
    if ((event.keysym.mod & KMOD_ALT) != 0) flags |= KeyFlagAlt;
    if (event.repeat != 0) flags |= KeyFlagRepeat;
    QueueMessage(Message{window, MsgKeyDown, KeyCode(event.keysym.sym), flags});
}

}  // namespace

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
