// One audio output device for the page, played through Web Audio. Browsers
// start sound only after the player has done something on the page, so the
// page's script (kelvaro.js) makes the audio context on the first click or
// key and from then on pulls the mixed samples from the device's callback,
// a block at a time. Until then the device counts as playing silence.

#include <emscripten/emscripten.h>

#include <vector>

#include "SDL.h"

namespace {

struct OutputDevice {
    SDL_AudioSpec spec;
    bool open = false;
    bool paused = true;
    std::vector<std::int16_t> block;
};

OutputDevice device;
constexpr SDL_AudioDeviceID TheDevice = 1;

}  // namespace

// Called by the page's audio node: fills `frames` frames of interleaved
// 16-bit samples and answers where they lie, or 0 for silence.
extern "C" EMSCRIPTEN_KEEPALIVE std::int16_t* kelvaro_audio_render(int frames) {
    if (!device.open || device.paused || device.spec.callback == nullptr) return nullptr;
    device.block.resize(static_cast<std::size_t>(frames) * device.spec.channels);
    device.spec.callback(device.spec.userdata, reinterpret_cast<Uint8*>(device.block.data()),
                         static_cast<int>(device.block.size() * sizeof(std::int16_t)));
    return device.block.data();
}

EM_JS(void, kelvaro_audio_open, (int rate, int channels), {
    if (Module.kelvaroAudio) Module.kelvaroAudio.open(rate, channels);
});

int SDL_InitSubSystem(Uint32) {
    return 0;
}

void SDL_QuitSubSystem(Uint32) {}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int capture, const SDL_AudioSpec* wanted,
                                      SDL_AudioSpec* obtained, int) {
    if (capture != 0 || device.open || wanted == nullptr || wanted->format != AUDIO_S16SYS)
        return 0;
    device.spec = *wanted;
    device.open = true;
    device.paused = true;
    if (obtained != nullptr) *obtained = *wanted;
    kelvaro_audio_open(wanted->freq, wanted->channels);
    return TheDevice;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID id) {
    if (id == TheDevice) device.open = false;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID id, int pause) {
    if (id == TheDevice) device.paused = pause != 0;
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID id) {
    if (id != TheDevice || !device.open) return SDL_AUDIO_STOPPED;
    return device.paused ? SDL_AUDIO_PAUSED : SDL_AUDIO_PLAYING;
}
