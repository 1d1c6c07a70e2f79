#pragma once

#include <cstdint>

#include "platform/PlatformResult.h"

// Sample layouts and buffer status bits of the sound layer; its calls answer
// a PlatformResult.

namespace kelvaro::platform {

// Sample layout tags as RIFF WAVE files store them.
constexpr std::uint16_t FormatTagPcm = 1;
constexpr std::uint16_t FormatTagFloat = 3;

// The layout of the samples in a buffer or on the device.
struct SampleFormat {
    std::uint16_t formatTag = FormatTagPcm;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint16_t blockAlign = 0;  // bytes of one frame (one sample of every channel)
    std::uint16_t bitsPerSample = 0;
};

// AudioBuffer::GetStatus bits.
constexpr std::uint32_t StatusPlaying = 1;
constexpr std::uint32_t StatusLost = 2;
constexpr std::uint32_t StatusLooping = 4;

}  // namespace kelvaro::platform
