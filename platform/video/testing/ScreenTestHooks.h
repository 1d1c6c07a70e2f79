#pragma once

// Test hooks for the screen: make a chosen step fail, take the screen away
// as a display reset would, or see what the screen did with the frames it was
// given. Only tests and benchmarks link these; the game does not.

#include "platform/video/ScreenFaults.h"

namespace kelvaro {

// What SDL's error text says after a failure made by ScreenFailNext, so that
// a test can find it in the message the player is shown.
inline constexpr const char* SimulatedVideoError = "simulated video failure";

// The next `times` calls of `step` fail with `result` and do nothing else.
void ScreenFailNext(ScreenStep step, PlatformResult result, int times = 1);
// Forgets every pending failure.
void ScreenClearFailures();
// Calls of `step` still to fail.
int ScreenPendingFailures(ScreenStep step);

// Marks every front surface and back buffer lost, as the render reset
// events do (deviceReset: the renderer's textures are gone too).
void ScreenSimulateReset(bool deviceReset);

// The frame counts since the last ScreenResetFrameCounts.
ScreenFrameCounts ScreenFrameCountsSoFar();
void ScreenResetFrameCounts();

}  // namespace kelvaro
