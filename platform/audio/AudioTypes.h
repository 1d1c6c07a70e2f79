#pragma once

#include <cstdint>

// Result codes, sample layouts and buffer status bits of the sound layer.

namespace kelvaro::platform {

// 0 on success; failures are negative 32-bit codes of the layer's own.
using AudioResult = std::int32_t;

constexpr AudioResult AudioOk = 0;
constexpr AudioResult AudioNoDriver =
    static_cast<AudioResult>(0x80AD0001);  // no audio driver starts
constexpr AudioResult AudioNoDevice =
    static_cast<AudioResult>(0x80AD0002);  // the default device does not open
constexpr AudioResult AudioFormatRefused =
    static_cast<AudioResult>(0x80AD0003);  // device cannot give the format
constexpr AudioResult AudioBadFormat =
    static_cast<AudioResult>(0x80AD0004);  // samples that cannot be converted
constexpr AudioResult AudioInvalidCall =
    static_cast<AudioResult>(0x80AD0005);  // bad size, range or order of calls
constexpr AudioResult AudioBufferLost =
    static_cast<AudioResult>(0x80AD0006);  // the device went away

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
