#pragma once

// The points where the screen can be made to fail, and what the screens did
// with their frames. The game never sets a fault hook, so every step runs as
// it is; the test library (platform/video/testing) sets one to reach the
// failure paths of the callers on any machine, and reads the frame counts.

#include "platform/video/VideoTypes.h"

namespace kelvaro {

// The steps a test can make fail.
enum class ScreenStep {
    StartVideo,          // OpenScreen: starting the video system
    CheckVersion,        // OpenScreen: the SDL library recent enough
    TakeWindow,          // OpenScreen: a renderer on the window, covering the desktop
    SetPictureSize,      // OpenScreen: the picture size and its texture
    CreateFrontAndBack,  // OpenScreen: the front surface and back buffer
    CreateSurface,       // Screen::CreateSurface
    Blit,
    Restore,
    Lock,
    PixelAccess,  // ReadPixel and WritePixel
    StretchBitmap,
    Count
};

// Answers true, with the result to return in `result`, when `step` is to fail
// now; it then also leaves its reason in SDL's error text, as a failing SDL
// call would.
using ScreenFaultHook = bool (*)(ScreenStep step, PlatformResult& result);
void SetScreenFaultHook(ScreenFaultHook hook);

// True, with the result to answer, when the hook makes `step` fail now.
bool InjectedFailure(ScreenStep step, PlatformResult& result);

// What every screen did with the frames handed to it: pictures (or parts of
// them) uploaded to the renderer, frames presented, and frames left out
// because the screen already showed them and nothing asked for a repaint.
struct ScreenFrameCounts {
    int uploads = 0;
    int presents = 0;
    int skips = 0;

    friend bool operator==(const ScreenFrameCounts&, const ScreenFrameCounts&) = default;
};
ScreenFrameCounts& ScreenFrameCounter();

}  // namespace kelvaro
