/*
 * Keeps one process-wide fault hook; while none is set, TakeAudioFault answers false for every
 * step.
 */
#include "platform/audio/AudioFaults.h"

namespace kelvaro::platform {
namespace {

AudioFaultHook faultHook = nullptr;

}  // namespace

void SetAudioFaultHook(AudioFaultHook hook) {
    faultHook = hook;
}

bool TakeAudioFault(AudioStep step) {
    return faultHook != nullptr && faultHook(step);
}

}  // namespace kelvaro::platform
