#include "app/MainWindow.h"

#include "app/App.h"
#include "app/WindowIcon.h"
#include "platform/video/Messages.h"
#include "platform/video/Timer.h"

namespace kelvaro {

App* theApp = nullptr;
std::int32_t appActive = 0;

namespace {

// The input and the ticks, handed to the application's handlers.
void RouteToApp(App& app, std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
        case MsgTimer:
            app.OnTimer();
            break;
        case MsgMouseMove: {
            const auto position = static_cast<std::uintptr_t>(lParam);
            app.OnMouseMove(LowWord(position), HighWord(position));
            break;
        }
        case MsgLeftButtonDown:
            app.OnLeftButtonDown();
            break;
        case MsgLeftButtonUp:
            app.OnLeftButtonUp();
            break;
        case MsgLeftButtonDoubleClick:
            app.TryFlip();
            break;
        case MsgRightButtonDown:
            app.OnRightButtonDown();
            break;
        case MsgKeyDown:
            // Then on to the default handling too, which knows Alt+Enter.
            app.OnKeyDown(wParam);
            break;
        default:
            break;
    }
}

}  // namespace

LResult MainWindowProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
        case MsgCreate:
            // Ticks arrive as MsgTimer from now on; they pace the computer's reply.
            SetTimer(window, ReplyTimerId, ReplyTimerPeriodMs);
            break;
        case MsgDestroy:
            KillTimer(window, ReplyTimerId);
            PostQuitMessage(0);
            break;
        case MsgActivate:
            appActive = LowWord(wParam) != ActivateInactive ? 1 : 0;
            return 0;
        case MsgSetCursor:
            // Keep the system's cursor away: the game draws its own.
            return 1;
        default:
            if (theApp != nullptr) RouteToApp(*theApp, message, wParam, lParam);
            break;
    }
    // The handled messages get the default handling too.
    return DefaultWindowProc(window, message, wParam, lParam);
}

WindowHandle CreateMainWindow() {
    static const bool registered = [] {
        WindowClass windowClass;
        windowClass.style = ClassStyleDoubleClicks;
        windowClass.windowProc = MainWindowProc;
        windowClass.cursor = ClassCursor::Arrow;
        windowClass.icon = &WindowIcon();
        windowClass.className = MainWindowClassName;
        return RegisterWindowClass(windowClass);
    }();
    if (!registered) return nullptr;
    const DesktopSize desktop = GetDesktopSize();
    const WindowHandle window = CreateAppWindow(MainWindowClassName, MainWindowTitle,
                                                WindowStylePopup | WindowStyleFullscreen, 0, 0,
                                                desktop.width, desktop.height);
    if (window == nullptr) return nullptr;
    ShowWindow(window);
    SetFocus(window);
    return window;
}

}  // namespace kelvaro
