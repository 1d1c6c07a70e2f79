#pragma once

// The points where the sound layer can be made to fail. The game never sets
// a fault hook, so every step runs as it is; the test library
// (platform/audio/testing) sets one to reach the failure paths of the callers
// on any machine.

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

// Answers true when `step` is to fail now (with the step's failure code).
using AudioFaultHook = bool (*)(AudioStep step);
void SetAudioFaultHook(AudioFaultHook hook);

// True when the hook makes `step` fail now.
bool TakeAudioFault(AudioStep step);

}  // namespace kelvaro::platform
