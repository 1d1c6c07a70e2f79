#pragma once

// Inside the layer: asks whether a test has made the current call fail, and
// counts what the screens do with their frames for the tests to read.

#include "platform/video/ScreenTestHooks.h"

namespace kelvaro {

// True, with the code to answer in `result`, when `call` is to fail now.
bool InjectedFailure(ScreenCall call, ScreenResult& result);

// The counts ScreenFrameCountsSoFar answers.
ScreenFrameCounts& ScreenFrameCounter();

}  // namespace kelvaro
