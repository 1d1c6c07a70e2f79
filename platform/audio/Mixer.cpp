#include "platform/audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace kelvaro::platform {

namespace {

// Back to the first frame at the voice's end; only a looping voice plays on.
void Rewind(Voice& voice) {
    voice.frame = 0;
    voice.playing = voice.looping;
}

// Adds the voice's next frames to the accumulator, starting at its frame
// and rewinding each time it reaches its end.
void AddVoice(Voice& voice, std::size_t channels, std::span<std::int32_t> accumulator) {
    const std::size_t voiceFrames = voice.samples.size() / channels;
    if (voiceFrames == 0) {  // nothing to play, looping or not
        voice.frame = 0;
        voice.playing = false;
        return;
    }
    if (voice.frame >= voiceFrames) Rewind(voice);
    const std::size_t wanted = accumulator.size() / channels;
    for (std::size_t written = 0; voice.playing && written < wanted;) {
        const std::size_t run = std::min(voiceFrames - voice.frame, wanted - written);
        const std::int16_t* from = voice.samples.data() + voice.frame * channels;
        std::int32_t* to = accumulator.data() + written * channels;
        for (std::size_t i = 0; i < run * channels; ++i) to[i] += from[i];
        voice.frame += run;
        written += run;
        if (voice.frame == voiceFrames) Rewind(voice);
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
