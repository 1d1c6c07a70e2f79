#include "platform/audio/SampleConvert.h"

#include <SDL.h>

#include <cstring>

namespace kelvaro::platform {

namespace {

// SDL's name for the layout, or 0 when it has none (IsConvertible refuses
// those first).
SDL_AudioFormat SdlFormat(const SampleFormat& format) {
    if (format.formatTag == FormatTagFloat) return format.bitsPerSample == 32 ? AUDIO_F32LSB : 0;
    if (format.formatTag != FormatTagPcm) return 0;
    switch (format.bitsPerSample) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        case 32:
            return AUDIO_S32LSB;
        default:
            return 0;
    }
}

}  // namespace

bool ConvertSamples(const SampleFormat& from, std::span<const std::uint8_t> bytes,
                    const SampleFormat& to, std::vector<std::int16_t>& samples) {
    samples.clear();
    if (!IsConvertible(from) || !IsConvertible(to) || to.bitsPerSample != 16) return false;
    const std::size_t wholeFrames = bytes.size() / from.blockAlign * from.blockAlign;
    if (wholeFrames == 0) return true;
    // A one-shot conversion: unlike a stream, it keeps the tail of the sound
    // when the rate goes up.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SdlFormat(from), static_cast<Uint8>(from.channels),
                          static_cast<int>(from.samplesPerSecond), AUDIO_S16SYS,
                          static_cast<Uint8>(to.channels),
                          static_cast<int>(to.samplesPerSecond)) < 0) {
        return false;
    }
    const std::uint64_t workBytes =
        std::uint64_t{wholeFrames} * static_cast<unsigned>(cvt.len_mult);
    if (workBytes > static_cast<std::uint64_t>(SDL_MAX_SINT32)) return false;
    // Floats keep the work space aligned for the converter's float stages.
    std::vector<float> work((workBytes + sizeof(float) - 1) / sizeof(float));
    std::memcpy(work.data(), bytes.data(), wholeFrames);
    cvt.buf = reinterpret_cast<Uint8*>(work.data());
    cvt.len = static_cast<int>(wholeFrames);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) return false;
    const std::size_t convertedBytes =
        cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : wholeFrames;
    const std::size_t frameSamples = to.channels;
    samples.resize(convertedBytes / sizeof(std::int16_t) / frameSamples * frameSamples);
    // A few frames at a high rate may come to no frame at all.
    if (!samples.empty()) {
        std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    }
    return true;
}

}  // namespace kelvaro::platform
