#include "app/MainWindow.h"

#include "app/App.h"
#include "app/WindowIcon.h"
#include "platform/video/Timer.h"

namespace kelvaro {

App* theApp = nullptr;
std::int32_t appActive = 0;

namespace {

// The input and the ticks, handed to the application's handlers.
void RouteToApp(App& app, const Event& event) {
    switch (event.kind) {
        case EventKind::Timer:
            app.OnTimer();
            break;
        case EventKind::MouseMove:
            app.OnMouseMove(static_cast<std::uint32_t>(event.point.x),
                            static_cast<std::uint32_t>(event.point.y));
            break;
        case EventKind::LeftDown:
            app.OnLeftButtonDown();
            break;
        case EventKind::LeftUp:
            app.OnLeftButtonUp();
            break;
        case EventKind::LeftDoubleClick:
            app.TryFlip();
            break;
        case EventKind::RightDown:
            app.OnRightButtonDown();
            break;
        case EventKind::KeyDown:
            // Then on to the default handling too, which knows Alt+Enter.
            app.OnKeyDown(event.key);
            break;
        default:
            break;
    }
}

}  // namespace

void HandleMainWindowEvent(const Event& event) {
    switch (event.kind) {
        case EventKind::Destroyed:
            PushQuit(0);
            return;
        case EventKind::Activate:
            appActive = event.active ? 1 : 0;
            return;
        default:
            if (theApp != nullptr) RouteToApp(*theApp, event);
            break;
    }
    HandleWindowDefaults(event);
}

WindowHandle CreateMainWindow() {
    // Before anything starts the video system, which reads the name once.
    NameProgramForWindowSystem(MainWindowName);
    const DesktopSize desktop = GetDesktopSize();
    WindowOptions options;
    options.title = MainWindowName;
    options.width = desktop.width;
    options.height = desktop.height;
    options.borderless = true;
    options.fullscreen = true;
    options.doubleClicks = true;
    options.icon = &WindowIcon();
    const WindowHandle window = CreateWindow(options);
    if (window == nullptr) return nullptr;
    // Ticks arrive as Timer events from now on; they pace the computer's reply.
    StartTimer(window, ReplyTimerId, ReplyTimerPeriodMs);
    ShowWindow(window);
    SetFocus(window);
    return window;
}

}  // namespace kelvaro
