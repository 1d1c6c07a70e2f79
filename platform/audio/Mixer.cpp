#include "platform/audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace kelvaro::platform {

namespace {

// Adds the voice's next frames to the accumulator, starting at its frame
// and wrapping or stopping at its end.
void AddVoice(Voice& voice, std::size_t channels, std::span<std::int32_t> accumulator) {
    const std::size_t voiceFrames = voice.samples.size() / channels;
    std::size_t written = 0;  // frames of the accumulator filled so far
    const std::size_t wanted = accumulator.size() / channels;
    while (voice.playing && written < wanted) {
        if (voice.frame >= voiceFrames) {
            voice.frame = 0;
            if (!voice.looping || voiceFrames == 0) {
                voice.playing = false;
                break;
            }
        }
        const std::size_t run = std::min(voiceFrames - voice.frame, wanted - written);
        const std::int16_t* from = voice.samples.data() + voice.frame * channels;
        std::int32_t* to = accumulator.data() + written * channels;
        for (std::size_t i = 0; i < run * channels; ++i) to[i] += from[i];
        voice.frame += run;
        written += run;
    }
    // A one-shot sound that ended exactly at the end of this block is done.
    if (voice.frame >= voiceFrames && !voice.looping) {
        voice.frame = 0;
        voice.playing = false;
    }
}

}  // namespace

void MixVoices(std::span<Voice* const> voices, int channels, std::span<std::int32_t> accumulator,
               std::span<std::int16_t> out) {
    const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t used = std::min(accumulator.size(), out.size()) / width * width;
    std::fill(accumulator.begin(), accumulator.end(), 0);
    for (Voice* voice : voices) {
        if (voice != nullptr && voice->playing) AddVoice(*voice, width, accumulator.first(used));
    }
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < used; ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp(accumulator[i], low, high));
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(used), out.end(), std::int16_t{0});
}

}  // namespace kelvaro::platform
