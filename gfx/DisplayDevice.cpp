/*
 * Owns the screen and its back buffer for the object's lifetime: the constructor opens them, the
 * destructor releases them, and Present copies the back buffer to the front. If opening fails, the
 * pointers are cleared, a message is shown and the window is destroyed. That leaves screen null,
 * so Present returns NoScreen.
 */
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
    if (OpenScreen(window, screenWidth, screenHeight, screen) != PlatformOk) {
        ReportOpenFailure();
        return;
    }
    backBuffer = screen->BackBuffer();
}

PlatformResult DisplayDevice::Present() {
    if (screen == nullptr) return PlatformError::NoScreen;  // a failed device shows nothing
    const SurfacePtr& front = screen->Front();
    const ScreenRect whole{0, 0, screenWidth, screenHeight};
    // Retries until the blit gives anything but a lost surface or Busy. A lost surface restores
    // both surfaces first, and a failed restore ends the call with its error; Busy retries at
    // once.
    for (;;) {
        const PlatformResult result = front->Blit(0, 0, backBuffer, &whole, BlitKey::Ignore);
        if (result == PlatformError::SurfaceLost) {
            // The restored back buffer is shown as it is; the next frame
            // redraws everything.
            const PlatformResult frontRestored = front->Restore();
            if (frontRestored != PlatformOk) return frontRestored;
            const PlatformResult backRestored = backBuffer->Restore();
            if (backRestored != PlatformOk) return backRestored;
            continue;
        }
        if (result == PlatformError::Busy) continue;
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
