#include "platform/audio/AudioFaults.h"

#include <array>
#include <cstddef>

namespace kelvaro::platform {

namespace {

// Pending failures a step. Only the calling thread of the layer touches
// them; the audio thread never does.
std::array<int, static_cast<std::size_t>(AudioStep::Count)> pendingFaults{};

}  // namespace

void FailAudioStep(AudioStep step, int times) {
    pendingFaults[static_cast<std::size_t>(step)] = times;
}

void ClearAudioFaults() {
    pendingFaults.fill(0);
}

bool TakeAudioFault(AudioStep step) {
    int& pending = pendingFaults[static_cast<std::size_t>(step)];
    if (pending <= 0) return false;
    --pending;
    return true;
}

}  // namespace kelvaro::platform
