#include "gfx/DisplayDevice.h"

#include "platform/video/MessageBox.h"

namespace kelvaro {

DisplayDevice::DisplayDevice(WindowHandle deviceWindow, std::int32_t width, std::int32_t height)
    : screenWidth(width), screenHeight(height), window(deviceWindow) {
    InitDirectDraw();
}

DisplayDevice::~DisplayDevice() {
    ReleaseDevice();
}

void DisplayDevice::InitDirectDraw() {
    ScreenDevicePtr firstDevice;
    if (CreateScreenDevice(firstDevice) != ScreenOk) {
        FailInit();
        return;
    }
    if (firstDevice->QueryLevel(ScreenDeviceLevel, directDraw) != ScreenOk) {
        MessageBox(nullptr, VersionTooOldText, VersionTooOldCaption, MessageBoxIconHand);
        FailInit();
        return;
    }
    firstDevice.reset();
    if (directDraw->SetCooperativeLevel(window, CooperativeExclusive | CooperativeFullscreen) !=
            ScreenOk ||
        directDraw->SetDisplayMode(screenWidth, screenHeight, 16, 0, 0) != ScreenOk) {
        FailInit();
        return;
    }
    SurfaceDesc desc;
    desc.flags = SurfaceDescCaps | SurfaceDescBackBufferCount;
    desc.caps = SurfaceCapsPrimary | SurfaceCapsFlip | SurfaceCapsComplex;
    desc.backBufferCount = 1;
    SurfacePtr firstSurface;
    if (directDraw->CreateSurface(desc, firstSurface) != ScreenOk ||
        firstSurface->QueryLevel(SurfaceLevel, primarySurface) != ScreenOk) {
        FailInit();
        return;
    }
    firstSurface.reset();
    // Not checked: without a back buffer every blit and present is refused.
    primarySurface->GetAttachedSurface(SurfaceCapsBackBuffer, backBuffer);
}

ScreenResult DisplayDevice::Present() {
    if (primarySurface == nullptr)
        return ScreenErrNoExclusiveMode;  // a failed device shows nothing
    const ScreenRect whole{0, 0, screenWidth, screenHeight};
    for (;;) {
        const ScreenResult result =
            primarySurface->BltFast(0, 0, backBuffer, &whole, BltFastNoColorKey);
        if (result == ScreenErrSurfaceLost) {
            // The restored back buffer is shown as it is; the next frame
            // redraws everything.
            const ScreenResult primaryRestored = primarySurface->Restore();
            if (primaryRestored != ScreenOk) return primaryRestored;
            const ScreenResult backRestored =
                backBuffer != nullptr ? backBuffer->Restore() : ScreenErrInvalidParams;
            if (backRestored != ScreenOk) return backRestored;
            continue;
        }
        if (result == ScreenErrWasStillDrawing) continue;
        return result;
    }
}

void DisplayDevice::ReleaseDevice() {
    if (directDraw == nullptr) return;
    primarySurface.reset();
    backBuffer.reset();
    directDraw.reset();
}

int DisplayDevice::FailInit() {
    ReleaseDevice();
    MessageBox(window, InitFailedText, InitFailedCaption, MessageBoxOk);
    DestroyWindow(window);
    return 0;
}

}  // namespace kelvaro
