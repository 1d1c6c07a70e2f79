#include "platform/audio/DeviceCore.h"

#include <algorithm>

#include "platform/audio/AudioFaults.h"
#include "platform/audio/SampleConvert.h"

namespace kelvaro::platform {

namespace {

// Frames the device asks for at a time: about 23 ms at 22050 Hz, short
// enough that an effect starts with the click that caused it.
constexpr Uint16 CallbackFrames = 512;

}  // namespace

PlatformResult DeviceCore::Open(const SampleFormat& primary) {
    if (TakeAudioFault(AudioStep::StartDriver) || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return PlatformError::NoAudioDriver;
    }
    driverStarted_ = true;
    // The mixer writes 16-bit samples, so that is the only output it asks for.
    if (!IsConvertible(primary) || primary.formatTag != FormatTagPcm ||
        primary.bitsPerSample != 16) {
        return PlatformError::FormatRefused;
    }
    format_ = primary;
    wanted_ = SDL_AudioSpec{};
    wanted_.freq = static_cast<int>(primary.samplesPerSecond);
    wanted_.format = AUDIO_S16SYS;
    wanted_.channels = static_cast<Uint8>(primary.channels);
    wanted_.samples = CallbackFrames;
    wanted_.callback = &DeviceCore::Callback;
    wanted_.userdata = this;
    return OpenOutput();
}

PlatformResult DeviceCore::OpenOutput() {
    if (TakeAudioFault(AudioStep::OpenDevice)) return PlatformError::NoAudioDevice;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware runs at, and
    // a device that cannot be opened that way counts as refusing the format.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted_, &obtained, 0);
    if (id_ == 0) return PlatformError::NoAudioDevice;
    if (TakeAudioFault(AudioStep::CheckFormat) || obtained.freq != wanted_.freq ||
        obtained.format != wanted_.format || obtained.channels != wanted_.channels) {
        CloseOutput();
        return PlatformError::FormatRefused;
    }
    // Scratch space for one callback's worth; the callback is not running yet.
    accumulator_.assign(static_cast<std::size_t>(obtained.samples) * obtained.channels, 0);
    if (!held_) SDL_PauseAudioDevice(id_, 0);
    return PlatformOk;
}

void DeviceCore::CloseOutput() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = 0;
}

void DeviceCore::Close() {
    CloseOutput();
    if (driverStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    driverStarted_ = false;
    closed_ = true;
}

bool DeviceCore::IsLost() const {
    return closed_ || id_ == 0 || SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED;
}

PlatformResult DeviceCore::Reopen() {
    if (closed_) return PlatformError::NoAudioDevice;
    if (!IsLost()) return PlatformOk;
    if (TakeAudioFault(AudioStep::Restore)) return PlatformError::AudioLost;
    CloseOutput();
    return OpenOutput() == PlatformOk ? PlatformOk : PlatformError::AudioLost;
}

void DeviceCore::AddVoice(Voice* voice) {
    voices_.push_back(voice);
}

void DeviceCore::RemoveVoice(Voice* voice) {
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void DeviceCore::Render(std::span<std::int16_t> out) {
    if (accumulator_.empty()) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return;
    }
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t block = std::min(accumulator_.size(), out.size() - done);
        MixVoices(voices_, format_.channels, std::span(accumulator_).first(block),
                  out.subspan(done, block));
        done += block;
    }
}

void SDLCALL DeviceCore::Callback(void* userdata, Uint8* stream, int length) {
    // SDL holds the device lock while it runs the callback.
    auto* core = static_cast<DeviceCore*>(userdata);
    core->Render({reinterpret_cast<std::int16_t*>(stream),
                  static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

}  // namespace kelvaro::platform
