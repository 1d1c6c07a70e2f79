#pragma once

// Test hooks for the sound layer: make chosen steps fail, decide when the
// device mixes, and take the device away as unplugging it would. Only tests
// link these; the game does not.

#include <cstdint>
#include <span>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFaults.h"

namespace kelvaro::platform {

// The next `times` calls of the step fail with the step's failure code.
void FailAudioStep(AudioStep step, int times = 1);
void ClearAudioFaults();

// A held device stops pulling sound on its own, so that a test decides when
// mixing happens (RenderAudioDevice) and sees exactly what would have been
// played.
void HoldAudioDevice(AudioDevice& device, bool held);
void RenderAudioDevice(AudioDevice& device, std::span<std::int16_t> out);
// Closes the output as if the hardware had gone: buffers report StatusLost
// until restored.
void LoseAudioDevice(AudioDevice& device);

}  // namespace kelvaro::platform
