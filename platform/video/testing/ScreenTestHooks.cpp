/*
 * Keeps a countdown and a result for each screen step, and installs TakePendingFailure as the
 * screen's fault hook, which uses up one count per call of that step. Reset simulation and frame
 * counts pass straight through to Presenter and the shared frame counter.
 */
#include "platform/video/testing/ScreenTestHooks.h"

#include <SDL.h>

#include <array>

#include "platform/video/Presenter.h"

namespace kelvaro {
namespace {

struct PendingFailure {
    int remaining = 0;
    PlatformResult result = PlatformOk;
};

std::array<PendingFailure, static_cast<std::size_t>(ScreenStep::Count)> pending;

// An out-of-range step gets one shared slot, zeroed on every lookup, so a count written into it is
// gone by the next call.
PendingFailure& Slot(ScreenStep step) {
    static PendingFailure none;
    const auto index = static_cast<std::size_t>(step);
    if (index >= pending.size()) {
        none = PendingFailure{};  // no such step: nothing ever fails
        return none;
    }
    return pending[index];
}

bool TakePendingFailure(ScreenStep step, PlatformResult& result) {
    PendingFailure& failure = Slot(step);
    // For example, ScreenFailNext(step, r, 2): the next two calls return true with r, and the
    // third finds 0 and returns false.
    if (failure.remaining <= 0) return false;
    --failure.remaining;
    result = failure.result;
    SDL_SetError("%s", SimulatedVideoError);
    return true;
}

}  // namespace

void ScreenFailNext(ScreenStep step, PlatformResult result, int times) {
    Slot(step) = PendingFailure{times, result};
    SetScreenFaultHook(TakePendingFailure);
}

void ScreenClearFailures() {
    pending.fill(PendingFailure{});
}

int ScreenPendingFailures(ScreenStep step) {
    return Slot(step).remaining;
}

void ScreenSimulateReset(bool deviceReset) {
    Presenter::ResetAll(deviceReset);
}

ScreenFrameCounts ScreenFrameCountsSoFar() {
    return ScreenFrameCounter();
}

void ScreenResetFrameCounts() {
    ScreenFrameCounter() = ScreenFrameCounts{};
}

}  // namespace kelvaro
