#include "sound/SoundDevice.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "sound/SoundResult.h"

namespace kelvaro {

using platform::AudioBuffer;
using platform::AudioOk;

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
    available = InitDirectSound() == S_OK ? 1 : 0;
}

std::int32_t SoundDevice::InitDirectSound() {
    device.reset();
    const std::int32_t result = platform::AudioDevice::Open(PrimaryFormat, device);
    // Keeps `available` true to the device even when called again later.
    available = result == S_OK ? 1 : 0;
    return result;
}

std::int32_t SoundDevice::FillBuffer(AudioBuffer& buffer, const std::uint8_t* data,
                                     std::uint32_t count) {
    if (const std::int32_t result = RestoreBuffer(&buffer); result != S_OK) return result;
    void* region = nullptr;
    std::uint32_t regionBytes = 0;
    if (const std::int32_t result = buffer.Lock(0, count, region, regionBytes); result != AudioOk) {
        return result;
    }
    // A new buffer locked whole from its start gives one region of count bytes.
    std::memcpy(region, data, regionBytes);
    return buffer.Unlock(region, regionBytes);
}

std::int32_t SoundDevice::CreateBufferFromData(std::unique_ptr<AudioBuffer>& slot,
                                               const FormatBlock& format, const std::uint8_t* data,
                                               std::uint32_t count) {
    if (available == 0) return SoundUnavailable;
    slot.reset();
    std::int32_t result = device->CreateBuffer(format.Samples(), count, slot);
    if (result == AudioOk) result = FillBuffer(*slot, data, count);
    // A buffer that could not be filled would only play silence.
    if (result != AudioOk) slot.reset();
    return result;
}

std::int32_t SoundDevice::RestoreBuffer(AudioBuffer* buffer) {
    if (available == 0) return SoundUnavailable;
    if (buffer == nullptr) return S_OK;
    std::uint32_t status = 0;
    if (const std::int32_t result = buffer->GetStatus(status); result != AudioOk) return result;
    if ((status & platform::StatusLost) == 0) return S_OK;
    std::int32_t result = platform::AudioBufferLost;
    for (int pass = 0; pass < MaxRestorePasses; ++pass) {
        if (buffer->Restore() == platform::AudioBufferLost)
            std::this_thread::sleep_for(RestorePause);
        result = buffer->Restore();
        if (result == AudioOk) return S_OK;
    }
    return result;
}

std::int32_t SoundDevice::PlayBuffer(AudioBuffer* buffer, bool loop) {
    if (available == 0) return SoundUnavailable;
    if (buffer == nullptr) return E_FAIL;
    std::uint32_t status = 0;
    if (const std::int32_t result = buffer->GetStatus(status); result != AudioOk) return result;
    if ((status & platform::StatusPlaying) != 0) return buffer->SetPosition(0);
    return buffer->Play(loop);
}

bool SoundDevice::IsPlaying(AudioBuffer* buffer) {
    if (available == 0 || buffer == nullptr) return false;
    std::uint32_t status = 0;
    return buffer->GetStatus(status) == AudioOk && (status & platform::StatusPlaying) != 0;
}

}  // namespace kelvaro
