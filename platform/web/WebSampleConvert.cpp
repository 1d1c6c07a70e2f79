// Conversion of a sound's samples into the device's 16-bit layout for the
// browser build, where SDL's converter is not available: every sample
// format the reader accepts is read as a number from -1 to 1, the channels
// are mapped (one to all, several to one by their mean, otherwise the first
// ones), and the rate is changed by linear interpolation.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/SampleConvert.h"

namespace kelvaro::platform {
namespace {

// One sample at `at`, from -1 to 1.
float ReadSample(const SampleFormat& format, const std::uint8_t* at) {
    switch (format.bitsPerSample) {
        case 8:
            return (static_cast<int>(at[0]) - 128) / 128.0f;
        case 16: {
            std::int16_t value;
            std::memcpy(&value, at, sizeof value);
            return value / 32768.0f;
        }
        default:
            break;
    }
    if (format.formatTag == FormatTagFloat) {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return static_cast<float>(value / 2147483648.0);
}

// Channel `channel` of the output from one input frame.
float MapChannel(const SampleFormat& from, const std::uint8_t* frame, int channel, int toChannels) {
    const int bytes = from.bitsPerSample / 8;
    if (from.channels == 1) return ReadSample(from, frame);
    if (toChannels == 1) {
        float sum = 0.0f;
        for (int c = 0; c < from.channels; ++c) sum += ReadSample(from, frame + c * bytes);
        return sum / static_cast<float>(from.channels);
    }
    return ReadSample(from, frame + std::min(channel, from.channels - 1) * bytes);
}

std::int16_t ToSample(float value) {
    const float scaled = std::round(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

bool ConvertSamples(const SampleFormat& from, std::span<const std::uint8_t> bytes,
                    const SampleFormat& to, std::vector<std::int16_t>& samples) {
    samples.clear();
    if (!IsConvertible(from) || !IsConvertible(to) || to.bitsPerSample != 16) return false;
    const std::size_t frames = bytes.size() / from.blockAlign;
    if (frames == 0) return true;
    const std::uint64_t count = ConvertedSampleCount(from, bytes.size(), to);
    if (count > MaxConvertedSamples) return false;
    samples.resize(static_cast<std::size_t>(count));
    if (from.formatTag == FormatTagPcm && from.bitsPerSample == 16 &&
        from.channels == to.channels && from.samplesPerSecond == to.samplesPerSecond) {
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return true;
    }
    const std::size_t outFrames = samples.size() / to.channels;
    const double step = static_cast<double>(from.samplesPerSecond) / to.samplesPerSecond;
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const auto first = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t second = std::min(first + 1, frames - 1);
        const auto weight = static_cast<float>(at - static_cast<double>(first));
        const std::uint8_t* a = bytes.data() + first * from.blockAlign;
        const std::uint8_t* b = bytes.data() + second * from.blockAlign;
        for (int c = 0; c < to.channels; ++c) {
            const float value = MapChannel(from, a, c, to.channels) * (1.0f - weight) +
                                MapChannel(from, b, c, to.channels) * weight;
            samples[f * to.channels + static_cast<std::size_t>(c)] = ToSample(value);
        }
    }
    return true;
}

}  // namespace kelvaro::platform
