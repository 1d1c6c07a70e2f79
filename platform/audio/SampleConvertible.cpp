// The layouts the sound converter accepts and the size of its result. Both
// builds convert with their own code (SDL's converter on the desktop, our own
// loop in the browser) but must accept exactly the same sounds, so the checks
// live here once.

#include "platform/audio/SampleConvert.h"

namespace kelvaro::platform {
namespace {

constexpr std::uint32_t MinRate = 1000;
constexpr std::uint32_t MaxRate = 384000;
constexpr std::uint16_t MaxChannels = 8;

bool KnownLayout(const SampleFormat& format) {
    if (format.formatTag == FormatTagFloat) return format.bitsPerSample == 32;
    if (format.formatTag != FormatTagPcm) return false;
    return format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 32;
}

}  // namespace

bool IsConvertible(const SampleFormat& format) {
    return KnownLayout(format) && format.channels >= 1 && format.channels <= MaxChannels &&
           format.blockAlign == format.channels * (format.bitsPerSample / 8) &&
           format.samplesPerSecond >= MinRate && format.samplesPerSecond <= MaxRate;
}

std::uint64_t ConvertedSampleCount(const SampleFormat& from, std::uint64_t bytes,
                                   const SampleFormat& to) {
    const std::uint64_t frames = bytes / from.blockAlign;
    const std::uint64_t scaled = frames * to.samplesPerSecond;
    return (scaled + from.samplesPerSecond - 1) / from.samplesPerSecond * to.channels;
}

}  // namespace kelvaro::platform
