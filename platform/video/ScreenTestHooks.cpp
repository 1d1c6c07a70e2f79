/*
 * Keeps, for each ScreenCall, how many of its next calls are to fail and with what result, plus
 * the frame counts. InjectedFailure takes one pending failure per call, so ScreenFailNext(call, r,
 * 2) fails exactly the next two calls.
 */
#include <array>

#include "platform/video/Presenter.h"
#include "platform/video/ScreenFailures.h"

namespace kelvaro {
namespace {

struct PendingFailure {
    int remaining = 0;
    ScreenResult result = ScreenOk;
};

std::array<PendingFailure, static_cast<std::size_t>(ScreenCall::Count)> pending;
ScreenFrameCounts frameCounts;

PendingFailure& Slot(ScreenCall call) {
    static PendingFailure none;
    const auto index = static_cast<std::size_t>(call);
    // A call outside the table gets a shared slot that is zeroed on every access, so anything
    // written to it is forgotten.
    if (index >= pending.size()) {
        none = PendingFailure{};  // no such call: nothing ever fails
        return none;
    }
    return pending[index];
}

}  // namespace

void ScreenFailNext(ScreenCall call, ScreenResult result, int times) {
    Slot(call) = PendingFailure{times, result};
}

void ScreenClearFailures() {
    pending.fill(PendingFailure{});
}

int ScreenPendingFailures(ScreenCall call) {
    return Slot(call).remaining;
}

void ScreenSimulateReset(bool deviceReset) {
    Presenter::ResetAll(deviceReset);
}

ScreenFrameCounts ScreenFrameCountsSoFar() {
    return frameCounts;
}

void ScreenResetFrameCounts() {
    frameCounts = ScreenFrameCounts{};
}

ScreenFrameCounts& ScreenFrameCounter() {
    return frameCounts;
}

bool InjectedFailure(ScreenCall call, ScreenResult& result) {
    PendingFailure& failure = Slot(call);
    // A count of 0 or below means the call runs; the slot is left as it is.
    if (failure.remaining <= 0) return false;
    --failure.remaining;
    result = failure.result;
    return true;
}

}  // namespace kelvaro
