/*
 * Loads the four effect files into device buffers and plays them by index. The SoundDevice base
 * opens the device before LoadEffects runs, so `available` is already known. Each effect gets its
 * own WaveFile reader.
 */
#include "sound/SoundSet.h"

#include "platform/PlatformResult.h"
#include "sound/WaveFile.h"

namespace kelvaro {

const std::array<const char*, EffectCount> kEffectPaths = {"snd\\Btn.WAV", "snd\\Turn.WAV",
                                                           "snd\\Move.WAV", "snd\\No.WAV"};

SoundSet::SoundSet() {
    LoadEffects();
}

void SoundSet::LoadEffects() {
    if (!available) return;
    for (int index = 0; index < EffectCount; ++index) {
        // Emptied first, so an effect whose file now fails is left silent rather than keeping an
        // older buffer.
        effects[index].reset();
        WaveFile reader;
        std::unique_ptr<std::uint8_t[]> data;
        std::uint32_t count = 0;
        if (reader.LoadAll(kEffectPaths[index], data, count) == PlatformOk) {
            CreateBufferFromData(effects[index], reader.format, data.get(), count);
        }
    }
}

void SoundSet::PlayEffect(int index, bool loop) {
    if (index < 0 || index >= EffectCount || !available || !enabled) return;
    platform::AudioBuffer* effect = effects[index].get();
    // A silent effect's null buffer makes PlayBuffer return InvalidArgument, which is ignored
    // here.
    if (!IsPlaying(effect)) PlayBuffer(effect, loop);
}

}  // namespace kelvaro
