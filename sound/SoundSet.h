#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioBuffer.h"
#include "sound/SoundDevice.h"

namespace kelvaro {

// The game's sound effects, by index.
constexpr int EffectBtn = 0;     // control clicks, piece selection, the computer's actions
constexpr int EffectTurn = 1;    // a move by the human
constexpr int EffectMove = 2;    // a flip by the human
constexpr int EffectRefuse = 3;  // a click the game refused
constexpr int EffectCount = 4;

// Their files, relative to the current folder.
extern const std::array<const char*, EffectCount> kEffectPaths;

// The sound device with one buffer per effect, loaded once at creation.
class SoundSet : public SoundDevice {
  public:
    // Opens the device and loads the effects; without a device it stays
    // silent and reads no file.
    SoundSet();

    // A file that cannot be read leaves only its own effect silent.
    void LoadEffects();
    // Plays an effect unless it is still sounding: a request while it plays
    // is dropped, neither restarting nor doubling it. Results are not
    // reported; sound never stops the game.
    void PlayEffect(int index, bool loop = false);

    bool enabled = true;  // effects play only while true
    std::array<std::unique_ptr<platform::AudioBuffer>, EffectCount> effects;  // null: silent
};

}  // namespace kelvaro
