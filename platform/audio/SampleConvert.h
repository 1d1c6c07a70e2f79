#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioTypes.h"

// Conversion of a buffer's samples, once, into the layout of the device.

namespace kelvaro::platform {

// The most samples one converted buffer may hold (32 MiB of 16-bit
// samples, six minutes of stereo at 22050 Hz), so a tiny sample rate cannot
// blow a small file up into gigabytes.
constexpr std::uint64_t MaxConvertedSamples = std::uint64_t{16} << 20;

// True for layouts the converter reads: PCM of 8, 16 or 32 bits or 32-bit
// float, 1 to 8 channels, a block alignment that is exactly one frame and
// a rate from 1000 to 384000 samples a second.
bool IsConvertible(const SampleFormat& format);

// Samples (all channels) that `bytes` bytes of `from` become in `to`,
// rounded up.
std::uint64_t ConvertedSampleCount(const SampleFormat& from, std::uint64_t bytes,
                                   const SampleFormat& to);

// Converts the whole frames of bytes from `from` into 16-bit samples laid
// out as `to`; false when the conversion cannot be made.
bool ConvertSamples(const SampleFormat& from, std::span<const std::uint8_t> bytes,
                    const SampleFormat& to, std::vector<std::int16_t>& samples);

}  // namespace kelvaro::platform
