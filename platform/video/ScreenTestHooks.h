#pragma once

// Test hooks for the screen: make a chosen call fail, or take the screen
// away as a display reset would. Only tests use these.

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

}  // namespace kelvaro
