#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/AudioBuffer.h"
#include "platform/audio/AudioTypes.h"

// The sound output: one open device that mixes every playing buffer itself.

namespace kelvaro::platform {

class DeviceCore;

class AudioDevice {
  public:
    // Starts the audio driver and opens the default output device with
    // exactly the `primary` layout (16-bit PCM). PlatformError::NoAudioDriver,
    // PlatformError::NoAudioDevice or PlatformError::FormatRefused when that cannot be had; device
    // is only set on success.
    static PlatformResult Open(const SampleFormat& primary, std::unique_ptr<AudioDevice>& device);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A silent, stopped buffer of `bytes` bytes in `format`; the samples
    // written into it through Lock and Unlock are converted to the device's
    // layout at Unlock. buffer is only set on success.
    PlatformResult CreateBuffer(const SampleFormat& format, std::uint32_t bytes,
                                std::unique_ptr<AudioBuffer>& buffer);

    const SampleFormat& Format() const;

  private:
    // The test library's hooks (platform/audio/testing/AudioTestHooks.h).
    friend void HoldAudioDevice(AudioDevice& device, bool held);
    friend void RenderAudioDevice(AudioDevice& device, std::span<std::int16_t> out);
    friend void LoseAudioDevice(AudioDevice& device);

    explicit AudioDevice(std::shared_ptr<DeviceCore> core);

    // Shared with the buffers, so a buffer outliving the device stays safe.
    std::shared_ptr<DeviceCore> core_;
};

}  // namespace kelvaro::platform
