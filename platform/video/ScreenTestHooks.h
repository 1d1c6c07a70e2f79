#pragma once

// Test hooks for the screen: make a chosen call fail, take the screen away
// as a display reset would, or see what the screen did with the frames it was
// given. Only tests use these.

#include "platform/video/VideoTypes.h"

namespace kelvaro {

enum class ScreenCall {
    CreateDevice,
    QueryDeviceLevel,
    SetCooperativeLevel,
    SetDisplayMode,
    CreatePrimarySurface,
    CreateOffscreenSurface,
    QuerySurfaceLevel,
    GetAttachedSurface,
    BltFast,
    Restore,
    Lock,
    PixelAccess,  // ReadPixel and WritePixel
    StretchBitmap,
    Count
};

// The next `times` calls of `call` fail with `result` and do nothing else.
void ScreenFailNext(ScreenCall call, ScreenResult result, int times = 1);
// Forgets every pending failure.
void ScreenClearFailures();
// Calls of `call` still to fail.
int ScreenPendingFailures(ScreenCall call);

// Marks every primary surface and back buffer lost, as the render reset
// events do (deviceReset: the renderer's textures are gone too).
void ScreenSimulateReset(bool deviceReset);

// What every screen did with the frames handed to it since the last
// ScreenResetFrameCounts: pictures (or parts of them) uploaded to the
// renderer, frames presented, and frames left out because the screen already
// showed them and nothing asked for a repaint.
struct ScreenFrameCounts {
    int uploads = 0;
    int presents = 0;
    int skips = 0;

    friend bool operator==(const ScreenFrameCounts&, const ScreenFrameCounts&) = default;
};
ScreenFrameCounts ScreenFrameCountsSoFar();
void ScreenResetFrameCounts();

}  // namespace kelvaro
