/*
 * Holds the one process-wide fault hook and the frame counts; with no hook set, InjectedFailure
 * answers false and leaves `result` as it was.
 */
#include "platform/video/ScreenFaults.h"

namespace kelvaro {
namespace {

ScreenFaultHook faultHook = nullptr;

}  // namespace

void SetScreenFaultHook(ScreenFaultHook hook) {
    faultHook = hook;
}

bool InjectedFailure(ScreenStep step, PlatformResult& result) {
    return faultHook != nullptr && faultHook(step, result);
}

ScreenFrameCounts& ScreenFrameCounter() {
    static ScreenFrameCounts counts;
    return counts;
}

}  // namespace kelvaro
