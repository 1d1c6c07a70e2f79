#pragma once

// Test hooks that make chosen steps of the sound layer fail, so that the
// failure paths of its callers can be reached on any machine.

namespace kelvaro::platform {

enum class AudioStep {
    StartDriver,  // starting the audio driver
    OpenDevice,   // opening the default output device
    CheckFormat,  // the device giving the asked format
    CreateBuffer,
    Lock,
    Unlock,
    GetStatus,
    Play,
    SetPosition,
    Restore,
    Count
};

// The next `times` calls of the step fail with the step's failure code.
void FailAudioStep(AudioStep step, int times = 1);
void ClearAudioFaults();
// True (and one fewer pending failure) when the step is to fail now.
bool TakeAudioFault(AudioStep step);

}  // namespace kelvaro::platform
