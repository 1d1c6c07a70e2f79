#include "sound/SoundDevice.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/PlatformResult.h"

namespace kelvaro {

using platform::AudioBuffer;

namespace {

// What the device is opened with: PCM, 2 channels, 22050 samples a second,
// 16 bits, 4 bytes a frame.
constexpr platform::SampleFormat PrimaryFormat{platform::FormatTagPcm, 2, 22050, 4, 16};

// A lost buffer is retried this many passes (about half a second) before
// giving up, so a device that never comes back cannot hang the game.
constexpr int MaxRestorePasses = 50;
constexpr std::chrono::milliseconds RestorePause{10};

}  // namespace

SoundDevice::SoundDevice() {
    OpenAudio();
}

PlatformResult SoundDevice::OpenAudio() {
    device.reset();
    const PlatformResult result = platform::AudioDevice::Open(PrimaryFormat, device);
    // Keeps `available` true to the device even when called again later.
    available = result.ok();
    return result;
}

PlatformResult SoundDevice::FillBuffer(AudioBuffer& buffer, const std::uint8_t* data,
                                       std::uint32_t count) {
    if (const PlatformResult result = RestoreBuffer(&buffer); result != PlatformOk) return result;
    void* region = nullptr;
    std::uint32_t regionBytes = 0;
    if (const PlatformResult result = buffer.Lock(0, count, region, regionBytes);
        result != PlatformOk) {
        return result;
    }
    // A new buffer locked whole from its start gives one region of count bytes.
    std::memcpy(region, data, regionBytes);
    return buffer.Unlock(region, regionBytes);
}

PlatformResult SoundDevice::CreateBufferFromData(std::unique_ptr<AudioBuffer>& slot,
                                                 const FormatBlock& format,
                                                 const std::uint8_t* data, std::uint32_t count) {
    if (!available) return PlatformError::NoAudioDevice;
    slot.reset();
    PlatformResult result = device->CreateBuffer(format.Samples(), count, slot);
    if (result == PlatformOk) result = FillBuffer(*slot, data, count);
    // A buffer that could not be filled would only play silence.
    if (result != PlatformOk) slot.reset();
    return result;
}

PlatformResult SoundDevice::RestoreBuffer(AudioBuffer* buffer) {
    if (!available) return PlatformError::NoAudioDevice;
    if (buffer == nullptr) return PlatformOk;
    std::uint32_t status = 0;
    if (const PlatformResult result = buffer->GetStatus(status); result != PlatformOk)
        return result;
    if ((status & platform::StatusLost) == 0) return PlatformOk;
    PlatformResult result = PlatformError::AudioLost;
    for (int pass = 0; pass < MaxRestorePasses; ++pass) {
        if (buffer->Restore() == PlatformError::AudioLost)
            std::this_thread::sleep_for(RestorePause);
        result = buffer->Restore();
        if (result == PlatformOk) return PlatformOk;
    }
    return result;
}

PlatformResult SoundDevice::PlayBuffer(AudioBuffer* buffer, bool loop) {
    if (!available) return PlatformError::NoAudioDevice;
    if (buffer == nullptr) return PlatformError::InvalidArgument;
    std::uint32_t status = 0;
    if (const PlatformResult result = buffer->GetStatus(status); result != PlatformOk)
        return result;
    if ((status & platform::StatusPlaying) != 0) return buffer->SetPosition(0);
    return buffer->Play(loop);
}

bool SoundDevice::IsPlaying(AudioBuffer* buffer) {
    if (!available || buffer == nullptr) return false;
    std::uint32_t status = 0;
    return buffer->GetStatus(status) == PlatformOk && (status & platform::StatusPlaying) != 0;
}

}  // namespace kelvaro
