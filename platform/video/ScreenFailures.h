#pragma once

// Inside the layer: asks whether a test has made the current call fail.

#include "platform/video/ScreenTestHooks.h"

namespace kelvaro {

// True, with the code to answer in `result`, when `call` is to fail now.
bool InjectedFailure(ScreenCall call, ScreenResult& result);

}  // namespace kelvaro
