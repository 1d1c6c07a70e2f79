#include "platform/audio/testing/AudioTestHooks.h"

#include <SDL.h>

#include <array>
#include <cstddef>

#include "platform/audio/DeviceCore.h"

namespace kelvaro::platform {
namespace {

// Pending failures a step. Only the calling thread of the layer touches
// them; the audio thread never does.
std::array<int, static_cast<std::size_t>(AudioStep::Count)> pendingFaults{};

bool TakePendingFault(AudioStep step) {
    int& pending = pendingFaults[static_cast<std::size_t>(step)];
    if (pending <= 0) return false;
    --pending;
    return true;
}

}  // namespace

void FailAudioStep(AudioStep step, int times) {
    pendingFaults[static_cast<std::size_t>(step)] = times;
    SetAudioFaultHook(TakePendingFault);
}

void ClearAudioFaults() {
    pendingFaults.fill(0);
}

// The device core's test-only members live here, so the game does not carry
// them.
void DeviceCore::Hold(bool held) {
    held_ = held;
    if (id_ != 0) SDL_PauseAudioDevice(id_, held ? 1 : 0);
}

void DeviceCore::LoseForTest() {
    CloseOutput();
}

void HoldAudioDevice(AudioDevice& device, bool held) {
    device.core_->Hold(held);
}

void RenderAudioDevice(AudioDevice& device, std::span<std::int16_t> out) {
    DeviceCore::Lock lock(*device.core_);
    device.core_->Render(out);
}

void LoseAudioDevice(AudioDevice& device) {
    device.core_->LoseForTest();
}

}  // namespace kelvaro::platform
