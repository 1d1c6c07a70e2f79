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

AudioResult AudioDevice::Open(const SampleFormat& primary, std::unique_ptr<AudioDevice>& device) {
    auto core = std::make_shared<DeviceCore>();
    if (const AudioResult result = core->Open(primary); result != AudioOk) return result;
    device.reset(new AudioDevice(std::move(core)));
    return AudioOk;
}

AudioDevice::AudioDevice(std::shared_ptr<DeviceCore> core) : core_(std::move(core)) {}

AudioDevice::~AudioDevice() {
    core_->Close();
}

AudioResult AudioDevice::CreateBuffer(const SampleFormat& format, std::uint32_t bytes,
                                      std::unique_ptr<AudioBuffer>& buffer) {
    if (TakeAudioFault(AudioStep::CreateBuffer)) return AudioInvalidCall;
    if (!IsConvertible(format)) return AudioBadFormat;
    if (bytes == 0 || bytes > MaxBufferBytes ||
        ConvertedSampleCount(format, bytes, core_->Format()) > MaxConvertedSamples) {
        return AudioInvalidCall;
    }
    buffer.reset(new AudioBuffer(core_, format, bytes));
    return AudioOk;
}

const SampleFormat& AudioDevice::Format() const {
    return core_->Format();
}

void AudioDevice::HoldForTest(bool held) {
    core_->Hold(held);
}

void AudioDevice::RenderForTest(std::span<std::int16_t> out) {
    DeviceCore::Lock lock(*core_);
    core_->Render(out);
}

void AudioDevice::LoseForTest() {
    core_->LoseForTest();
}

}  // namespace kelvaro::platform
