#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The software mixer: every playing buffer is summed into a 32-bit
// accumulator and the sum is clamped to 16 bits, so two loud sounds at once
// saturate instead of wrapping around.

namespace kelvaro::platform {

// One buffer's samples in the device's layout and where it is playing.
struct Voice {
    std::vector<std::int16_t> samples;  // interleaved frames
    std::size_t frame = 0;              // next frame to play
    bool playing = false;
    bool looping = false;
};

// Mixes out.size() / channels frames of every playing voice into out.
// accumulator must be as long as out; it is only scratch space, so the mix
// allocates nothing. A voice that reaches its end stops and returns to its
// first frame, unless it loops, in which case it starts over.
void MixVoices(std::span<Voice* const> voices, int channels, std::span<std::int32_t> accumulator,
               std::span<std::int16_t> out);

}  // namespace kelvaro::platform
