#include "gfx/DisplayDevice.h"

#include "platform/video/MessageBox.h"

namespace kelvaro {

DisplayDevice::DisplayDevice(WindowHandle deviceWindow, std::int32_t width, std::int32_t height)
    : screenWidth(width), screenHeight(height), window(deviceWindow) {
    OpenDisplay();
}

DisplayDevice::~DisplayDevice() {
    CloseDisplay();
}

void DisplayDevice::OpenDisplay() {
    if (OpenScreen(window, screenWidth, screenHeight, screen) != ScreenOk) {
        ReportOpenFailure();
        return;
    }
    backBuffer = screen->BackBuffer();
}

ScreenResult DisplayDevice::Present() {
    if (screen == nullptr) return ScreenErrNoExclusiveMode;  // a failed device shows nothing
    const SurfacePtr& front = screen->Front();
    const ScreenRect whole{0, 0, screenWidth, screenHeight};
    for (;;) {
        const ScreenResult result = front->Blit(0, 0, backBuffer, &whole, BlitKey::Ignore);
        if (result == ScreenErrSurfaceLost) {
            // The restored back buffer is shown as it is; the next frame
            // redraws everything.
            const ScreenResult frontRestored = front->Restore();
            if (frontRestored != ScreenOk) return frontRestored;
            const ScreenResult backRestored = backBuffer->Restore();
            if (backRestored != ScreenOk) return backRestored;
            continue;
        }
        if (result == ScreenErrWasStillDrawing) continue;
        return result;
    }
}

void DisplayDevice::CloseDisplay() {
    backBuffer.reset();
    screen.reset();
}

void DisplayDevice::ReportOpenFailure() {
    CloseDisplay();
    const std::string text = ScreenFailedText + ScreenFailureReason();
    ShowMessageBox(window, text.c_str(), ScreenFailedCaption, MessageBoxIcon::Error);
    DestroyWindow(window);
}

}  // namespace kelvaro
