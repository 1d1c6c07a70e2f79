/*
 * Keeps a sound's bytes in their own sample format and registers a voice with the shared device
 * core, which plays from that voice. Callers lock a byte range, write into it, then unlock.
 * Unlocking converts the whole buffer to the core's format and swaps the result into the voice.
 * Play, Stop and the position calls change only the voice's state, under the core's lock.
 * Positions are mapped between source bytes and device frames by the ratio of the two lengths.
 */
#include "platform/audio/AudioBuffer.h"

#include <functional>

#include "platform/audio/AudioFaults.h"
#include "platform/audio/DeviceCore.h"
#include "platform/audio/SampleConvert.h"

namespace kelvaro::platform {

AudioBuffer::AudioBuffer(std::shared_ptr<DeviceCore> core, const SampleFormat& format,
                         std::uint32_t bytes)
    : core_(std::move(core)), format_(format), bytes_(bytes) {
    // The core holds a pointer to voice_, so adding it here and removing it in the destructor keep
    // it listed only while this buffer lives.
    DeviceCore::Lock lock(*core_);
    core_->AddVoice(&voice_);
}

AudioBuffer::~AudioBuffer() {
    DeviceCore::Lock lock(*core_);
    core_->RemoveVoice(&voice_);
}

bool AudioBuffer::IsLost() const {
    return core_->IsLost();
}

PlatformResult AudioBuffer::Lock(std::uint32_t offset, std::uint32_t bytes, void*& region,
                                 std::uint32_t& regionBytes) {
    if (TakeAudioFault(AudioStep::Lock)) return PlatformError::InvalidArgument;
    if (IsLost()) return PlatformError::AudioLost;
    // Written as bytes > Size() - offset so that offset + bytes cannot overflow: with Size 100,
    // offset 90 and bytes 20, 20 > 10 refuses it.
    if (locked_ || bytes == 0 || offset > Size() || bytes > Size() - offset) {
        return PlatformError::InvalidArgument;
    }
    region = bytes_.data() + offset;
    regionBytes = bytes;
    locked_ = true;
    return PlatformOk;
}

PlatformResult AudioBuffer::Unlock(const void* region, std::uint32_t bytes) {
    if (TakeAudioFault(AudioStep::Unlock)) return PlatformError::InvalidArgument;
    const auto* first = static_cast<const std::uint8_t*>(region);
    // std::less gives a total order even for pointers into other objects.
    const std::less<const std::uint8_t*> before;
    // The region must start inside the buffer, and `bytes` must not run past its end.
    if (!locked_ || before(first, bytes_.data()) || before(bytes_.data() + Size(), first) ||
        bytes > static_cast<std::uint32_t>(bytes_.data() + Size() - first)) {
        return PlatformError::InvalidArgument;
    }
    locked_ = false;
    std::vector<std::int16_t> converted;
    // Converts every byte, not just the unlocked region, and does so before taking the core's
    // lock.
    if (!ConvertSamples(format_, bytes_, core_->Format(), converted))
        return PlatformError::BadFormat;
    DeviceCore::Lock lock(*core_);
    voice_.samples.swap(converted);
    // Converted samples may be shorter than before, so a frame past their end starts over at 0.
    if (voice_.frame * core_->Format().channels >= voice_.samples.size()) voice_.frame = 0;
    return PlatformOk;
}

PlatformResult AudioBuffer::GetStatus(std::uint32_t& status) const {
    status = 0;
    if (TakeAudioFault(AudioStep::GetStatus)) return PlatformError::InvalidArgument;
    if (IsLost()) {
        status = StatusLost;
        return PlatformOk;
    }
    DeviceCore::Lock lock(*core_);
    if (voice_.playing) status = StatusPlaying | (voice_.looping ? StatusLooping : 0);
    return PlatformOk;
}

PlatformResult AudioBuffer::Play(bool loop) {
    if (TakeAudioFault(AudioStep::Play)) return PlatformError::InvalidArgument;
    if (IsLost()) return PlatformError::AudioLost;
    DeviceCore::Lock lock(*core_);
    voice_.playing = true;
    voice_.looping = loop;
    return PlatformOk;
}

PlatformResult AudioBuffer::Stop() {
    DeviceCore::Lock lock(*core_);
    voice_.playing = false;
    return PlatformOk;
}

PlatformResult AudioBuffer::SetPosition(std::uint32_t byteOffset) {
    if (TakeAudioFault(AudioStep::SetPosition)) return PlatformError::InvalidArgument;
    if (IsLost()) return PlatformError::AudioLost;
    if (byteOffset > Size()) return PlatformError::InvalidArgument;
    // The converted samples are the same sound at another rate: scale the
    // frame index by the ratio of the two lengths.
    const std::uint64_t sourceFrames = Size() / format_.blockAlign;
    DeviceCore::Lock lock(*core_);
    const std::uint64_t deviceFrames = voice_.samples.size() / core_->Format().channels;
    // For example, 44100 bytes with blockAlign 2 give 22050 source frames; with 44100 device
    // frames, offset 1000 is source frame 500, so device frame 1000.
    const std::uint64_t frame =
        sourceFrames == 0 ? 0 : byteOffset / format_.blockAlign * deviceFrames / sourceFrames;
    voice_.frame = frame < deviceFrames ? static_cast<std::size_t>(frame) : 0;
    return PlatformOk;
}

PlatformResult AudioBuffer::GetPosition(std::uint32_t& byteOffset) const {
    const std::uint64_t sourceFrames = Size() / format_.blockAlign;
    DeviceCore::Lock lock(*core_);
    const std::uint64_t deviceFrames = voice_.samples.size() / core_->Format().channels;
    // The inverse mapping, rounded down to a whole source frame.
    const std::uint64_t frame = deviceFrames == 0 ? 0 : voice_.frame * sourceFrames / deviceFrames;
    byteOffset = static_cast<std::uint32_t>(frame * format_.blockAlign);
    return PlatformOk;
}

PlatformResult AudioBuffer::Restore() {
    // Acts on the shared core, not on this buffer alone.
    return core_->Reopen();
}

}  // namespace kelvaro::platform
