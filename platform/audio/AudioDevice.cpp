/*
 * Opens a DeviceCore and wraps it in an AudioDevice, which then shares that core with every buffer
 * it creates. CreateBuffer checks the requested format and size before building a buffer. The
 * destructor closes the core even while buffers still hold it.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioFaults.h"
#include "platform/audio/DeviceCore.h"
#include "platform/audio/SampleConvert.h"

namespace kelvaro::platform {

namespace {

// The largest buffer accepted, in its own format: far more than any sound
// effect, and small enough that a bogus size cannot exhaust memory.
constexpr std::uint32_t MaxBufferBytes = std::uint32_t{64} << 20;

}  // namespace

PlatformResult AudioDevice::Open(const SampleFormat& primary,
                                 std::unique_ptr<AudioDevice>& device) {
    auto core = std::make_shared<DeviceCore>();
    // On failure the core goes out of scope here, and its destructor closes whatever Open had
    // started; device is left untouched.
    if (const PlatformResult result = core->Open(primary); result != PlatformOk) return result;
    device.reset(new AudioDevice(std::move(core)));
    return PlatformOk;
}

AudioDevice::AudioDevice(std::shared_ptr<DeviceCore> core) : core_(std::move(core)) {}

AudioDevice::~AudioDevice() {
    // Once closed, the core reports itself lost to any buffer still sharing it, and its Reopen
    // refuses with NoAudioDevice.
    core_->Close();
}

PlatformResult AudioDevice::CreateBuffer(const SampleFormat& format, std::uint32_t bytes,
                                         std::unique_ptr<AudioBuffer>& buffer) {
    if (TakeAudioFault(AudioStep::CreateBuffer)) return PlatformError::InvalidArgument;
    if (!IsConvertible(format)) return PlatformError::BadFormat;
    // Two sizes are bounded: the bytes in the buffer's own format, and the sample count after
    // conversion to the device's layout.
    if (bytes == 0 || bytes > MaxBufferBytes ||
        ConvertedSampleCount(format, bytes, core_->Format()) > MaxConvertedSamples) {
        return PlatformError::InvalidArgument;
    }
    buffer.reset(new AudioBuffer(core_, format, bytes));
    return PlatformOk;
}

const SampleFormat& AudioDevice::Format() const {
    return core_->Format();
}

}  // namespace kelvaro::platform
