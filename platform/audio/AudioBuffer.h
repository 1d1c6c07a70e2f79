#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Mixer.h"

// One sound held in memory and played by the device's mixer.

namespace kelvaro::platform {

class DeviceCore;

class AudioBuffer {
  public:
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }

    // Lock hands out bytes [offset, offset + bytes) of the buffer to write
    // in its own format; Unlock with the same region converts the whole
    // buffer to the device's layout, which is what plays from then on.
    PlatformResult Lock(std::uint32_t offset, std::uint32_t bytes, void*& region,
                        std::uint32_t& regionBytes);
    PlatformResult Unlock(const void* region, std::uint32_t bytes);

    // StatusPlaying, StatusLooping and StatusLost bits.
    PlatformResult GetStatus(std::uint32_t& status) const;
    // Starts from the current position; a one-shot buffer stops at its end
    // and returns to its start.
    PlatformResult Play(bool loop);
    PlatformResult Stop();
    // Position as a byte offset into the buffer's own format.
    PlatformResult SetPosition(std::uint32_t byteOffset);
    PlatformResult GetPosition(std::uint32_t& byteOffset) const;
    // Brings a lost buffer back by reopening the device; its samples are kept.
    PlatformResult Restore();

  private:
    friend class AudioDevice;
    AudioBuffer(std::shared_ptr<DeviceCore> core, const SampleFormat& format, std::uint32_t bytes);
    bool IsLost() const;

    std::shared_ptr<DeviceCore> core_;
    SampleFormat format_;
    std::vector<std::uint8_t> bytes_;  // the samples in the buffer's own format
    Voice voice_;                      // the converted samples, read by the mixer
    bool locked_ = false;
};

}  // namespace kelvaro::platform
