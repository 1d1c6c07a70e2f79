#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBuffer.h"
#include "platform/audio/AudioDevice.h"
#include "sound/FormatBlock.h"

namespace kelvaro {

// The output device opened at 22050 Hz, 16-bit stereo PCM, and the
// operations on its sound buffers. Without a device (none present, or any
// step of opening it failed) every operation does nothing and returns
// PlatformError::NoAudioDevice (or false).
class SoundDevice {
  public:
    SoundDevice();

    // Opens the device; the first failing step's reason when it cannot.
    PlatformResult OpenAudio();
    // Replaces the buffer in slot by a new one holding count bytes of data in
    // `format`. On failure the slot is left empty.
    PlatformResult CreateBufferFromData(std::unique_ptr<platform::AudioBuffer>& slot,
                                        const FormatBlock& format, const std::uint8_t* data,
                                        std::uint32_t count);
    // Brings back a buffer that reports itself lost; PlatformOk for a null
    // buffer.
    PlatformResult RestoreBuffer(platform::AudioBuffer* buffer);
    // Starts the buffer, or restarts it from its beginning when it already
    // plays. PlatformError::InvalidArgument for a null buffer.
    PlatformResult PlayBuffer(platform::AudioBuffer* buffer, bool loop);
    bool IsPlaying(platform::AudioBuffer* buffer);

    std::unique_ptr<platform::AudioDevice> device;  // null until opened
    bool available = false;                         // true only once the device is open

  private:
    PlatformResult FillBuffer(platform::AudioBuffer& buffer, const std::uint8_t* data,
                              std::uint32_t count);
};

}  // namespace kelvaro
