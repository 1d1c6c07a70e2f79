/*
 * Tests the audio device on SDL's dummy driver, which is opened for 16-bit stereo PCM at 22050 Hz.
 * Buffers made in other PCM layouts are converted to that layout when played. The usual flow is:
 * Open the device, hold it so that only RenderAudioDevice pulls frames, CreateBuffer, Lock, copy
 * and Unlock, Play, then render frames and read the status. Further tests cover lock ranges,
 * positions in the buffer's own bytes, loss and restore, buffers that outlive the device, and
 * failures armed with FailAudioStep at single open or restore steps. Armed faults are cleared
 * before and after every test that arms them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "WaveBytes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/testing/AudioTestHooks.h"

namespace kelvaro::platform {
namespace {

// The fields run: format tag, channels, rate, block align, bits. Block align is channels times
// bytes per sample, so 2 x 2 = 4 here, 1 x 2 = 2 for mono 16-bit and 1 for 8-bit mono.
constexpr SampleFormat kDeviceFormat{FormatTagPcm, 2, 22050, 4, 16};
constexpr SampleFormat kMono16{FormatTagPcm, 1, 22050, 2, 16};
constexpr SampleFormat kMono8Half{FormatTagPcm, 1, 11025, 1, 8};

class AudioDeviceTest : public testing::Test {
  protected:
    void SetUp() override {
        // The last argument 1 overwrites any value already set, so SDL opens the dummy driver
        // whatever the environment says.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ClearAudioFaults();
        ASSERT_EQ(AudioDevice::Open(kDeviceFormat, device), PlatformOk);
        // The test does the mixing, so what plays is exactly what it renders.
        HoldAudioDevice(*device, true);
    }
    void TearDown() override { ClearAudioFaults(); }

    // Makes a buffer the size of the bytes, locks all of it, copies the bytes in and unlocks. It
    // returns null if creation failed.
    std::unique_ptr<AudioBuffer> Filled(const SampleFormat& format, const test::Bytes& bytes) {
        std::unique_ptr<AudioBuffer> buffer;
        EXPECT_EQ(device->CreateBuffer(format, static_cast<std::uint32_t>(bytes.size()), buffer),
                  PlatformOk);
        if (!buffer) return nullptr;
        void* region = nullptr;
        std::uint32_t regionBytes = 0;
        EXPECT_EQ(buffer->Lock(0, buffer->Size(), region, regionBytes), PlatformOk);
        // The whole buffer is locked, so regionBytes equals bytes.size() and the copy fills it
        // exactly.
        std::memcpy(region, bytes.data(), regionBytes);
        EXPECT_EQ(buffer->Unlock(region, regionBytes), PlatformOk);
        return buffer;
    }

    // The device is stereo, so each frame holds two int16 samples, left then right.
    std::vector<std::int16_t> Render(std::size_t frames) {
        std::vector<std::int16_t> out(frames * 2);
        RenderAudioDevice(*device, out);
        return out;
    }

    // Reports false both when the status call fails and when the playing bit is clear, so a lost
    // buffer counts as not playing.
    static bool Playing(const AudioBuffer& buffer) {
        std::uint32_t status = 0;
        return buffer.GetStatus(status) == PlatformOk && (status & StatusPlaying) != 0;
    }

    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, DeviceLayoutPlaysUnchanged) {
    // Six samples make three stereo frames. The fourth rendered frame is silence, and the buffer
    // stops at its end.
    const auto buffer = Filled(kDeviceFormat, test::Samples16({100, -100, 200, -200, 300, -300}));
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    EXPECT_TRUE(Playing(*buffer));
    EXPECT_EQ(Render(4), (std::vector<std::int16_t>{100, -100, 200, -200, 300, -300, 0, 0}));
    EXPECT_FALSE(Playing(*buffer));
}

TEST_F(AudioDeviceTest, MonoIsSpreadOverBothChannels) {
    // Two mono samples become two stereo frames, with each sample copied to both channels.
    const auto buffer = Filled(kMono16, test::Samples16({1000, -2000}));
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    const auto out = Render(2);
    // The converter works in floating point and may round by one step.
    EXPECT_NEAR(out[0], 1000, 1);
    EXPECT_NEAR(out[2], -2000, 1);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[2], out[3]);
}

TEST_F(AudioDeviceTest, HalfRateBytesAreConvertedToTwiceAsManyFrames) {
    // 1000 frames of unsigned 8-bit at +64: 16384 as a 16-bit sample.
    const auto buffer = Filled(kMono8Half, test::Bytes(1000, 0xC0));
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    const auto first = Render(1900);
    // Frame 1000 lies in the middle of the converted sound, clear of any ramp at its start.
    EXPECT_NEAR(first[2 * 1000], 16384, 200);
    EXPECT_EQ(first[2 * 1000], first[2 * 1000 + 1]);
    // After 1900 of about 2000 frames the sound still plays. 200 more frames pass its end, so it
    // stops.
    EXPECT_TRUE(Playing(*buffer));
    Render(200);
    EXPECT_FALSE(Playing(*buffer));
}

TEST_F(AudioDeviceTest, SoundShorterThanOneDeviceFrameIsSilent) {
    // Two frames at 284194 Hz come to less than one frame at 22050 Hz.
    const auto buffer =
        Filled({FormatTagPcm, 2, 284194, 4, 16}, test::Samples16({4000, -4000, 8000, -8000}));
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    EXPECT_EQ(Render(2), (std::vector<std::int16_t>{0, 0, 0, 0}));
    EXPECT_FALSE(Playing(*buffer));
}

TEST_F(AudioDeviceTest, LoopingBufferKeepsPlaying) {
    const auto buffer = Filled(kDeviceFormat, test::Samples16({7, 7}));
    // Looping replays the one frame endlessly, and the status holds exactly the playing and
    // looping bits. After Stop the next frame is silence.
    ASSERT_EQ(buffer->Play(true), PlatformOk);
    EXPECT_EQ(Render(3), (std::vector<std::int16_t>{7, 7, 7, 7, 7, 7}));
    std::uint32_t status = 0;
    ASSERT_EQ(buffer->GetStatus(status), PlatformOk);
    EXPECT_EQ(status, StatusPlaying | StatusLooping);
    ASSERT_EQ(buffer->Stop(), PlatformOk);
    EXPECT_EQ(Render(1), (std::vector<std::int16_t>{0, 0}));
}

struct RefusedBuffer {
    const char* name;
    SampleFormat format;
    std::uint32_t bytes;
    PlatformResult result;
};

// Gives googletest a readable name for each case; PrintToStringParamName below builds the instance
// names from it.
void PrintTo(const RefusedBuffer& c, std::ostream* out) {
    *out << c.name;
}

class AudioDeviceRefuses : public AudioDeviceTest,
                           public testing::WithParamInterface<RefusedBuffer> {};

TEST_P(AudioDeviceRefuses, BuffersItCannotPlay) {
    std::unique_ptr<AudioBuffer> buffer;
    EXPECT_EQ(device->CreateBuffer(GetParam().format, GetParam().bytes, buffer), GetParam().result);
    EXPECT_EQ(buffer, nullptr);
}

// Each case must fail with its code and leave the pointer null. The format is refused for 24-bit
// samples, a non-PCM tag, 0 or 9 channels, a block align that does not match the channels and
// bits, and rates of 10 Hz or 1,000,000 Hz. A size of 0 and sizes too large to handle count as
// invalid arguments.
INSTANTIATE_TEST_SUITE_P(
    Buffers, AudioDeviceRefuses,
    testing::Values(
        RefusedBuffer{"Pcm24", {FormatTagPcm, 2, 22050, 6, 24}, 600, PlatformError::BadFormat},
        RefusedBuffer{"Compressed", {2, 1, 22050, 2, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{"NoChannels", {FormatTagPcm, 0, 22050, 0, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{
            "NineChannels", {FormatTagPcm, 9, 22050, 18, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{
            "WrongBlockAlign", {FormatTagPcm, 2, 22050, 2, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{"RateTooLow", {FormatTagPcm, 1, 10, 2, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{
            "RateTooHigh", {FormatTagPcm, 1, 1000000, 2, 16}, 600, PlatformError::BadFormat},
        RefusedBuffer{"Empty", kMono16, 0, PlatformError::InvalidArgument},
        RefusedBuffer{"Huge", kMono16, 0xFFFFFFFEu, PlatformError::InvalidArgument},
        // 16 MiB at 1000 Hz would become over 700 million samples.
        RefusedBuffer{"BlowsUpWhenConverted",
                      {FormatTagPcm, 1, 1000, 1, 8},
                      16u << 20,
                      PlatformError::InvalidArgument}),
    testing::PrintToStringParamName());

// On an 8-byte buffer, Lock(4, 5) would end at byte 9 and Lock(9, 0) starts past the end, so both
// are refused. Unlock with nothing locked is refused. Once 4..7 is locked, a second Lock is
// refused. Unlock must then get back the same pointer and the same byte count.
TEST_F(AudioDeviceTest, LockStaysInsideTheBufferAndPairsWithUnlock) {
    std::unique_ptr<AudioBuffer> buffer;
    ASSERT_EQ(device->CreateBuffer(kMono16, 8, buffer), PlatformOk);
    void* region = nullptr;
    std::uint32_t regionBytes = 0;
    EXPECT_EQ(buffer->Lock(4, 5, region, regionBytes), PlatformError::InvalidArgument);
    EXPECT_EQ(buffer->Lock(9, 0, region, regionBytes), PlatformError::InvalidArgument);
    EXPECT_EQ(buffer->Unlock(region, 0), PlatformError::InvalidArgument);  // nothing locked
    ASSERT_EQ(buffer->Lock(4, 4, region, regionBytes), PlatformOk);
    EXPECT_EQ(regionBytes, 4u);
    void* again = nullptr;
    EXPECT_EQ(buffer->Lock(0, 4, again, regionBytes), PlatformError::InvalidArgument);
    std::uint8_t elsewhere[4] = {};
    EXPECT_EQ(buffer->Unlock(elsewhere, 4), PlatformError::InvalidArgument);
    EXPECT_EQ(buffer->Unlock(region, 5), PlatformError::InvalidArgument);
    EXPECT_EQ(buffer->Unlock(region, 4), PlatformOk);
}

// Positions count the buffer's own bytes. With 1-byte frames at half the device rate, 200 device
// frames use 100 source bytes, so 500 moves to 600. The two-byte tolerance allows for rounding in
// the conversion. A position past the 1000 bytes is refused.
TEST_F(AudioDeviceTest, PositionIsCountedInTheBuffersOwnBytes) {
    const auto buffer = Filled(kMono8Half, test::Bytes(1000, 0x80));
    ASSERT_EQ(buffer->SetPosition(500), PlatformOk);
    std::uint32_t position = 0;
    ASSERT_EQ(buffer->GetPosition(position), PlatformOk);
    EXPECT_NEAR(position, 500, 2);
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    Render(200);  // 200 frames at twice the rate: 100 bytes on
    ASSERT_EQ(buffer->GetPosition(position), PlatformOk);
    EXPECT_NEAR(position, 600, 2);
    EXPECT_EQ(buffer->SetPosition(1001), PlatformError::InvalidArgument);
}

TEST_F(AudioDeviceTest, LostBufferRefusesToPlayUntilRestored) {
    const auto buffer = Filled(kDeviceFormat, test::Samples16({5, 5, 6, 6}));
    // After the loss the status is exactly StatusLost, and both Play and Lock answer AudioLost.
    LoseAudioDevice(*device);
    std::uint32_t status = 0;
    ASSERT_EQ(buffer->GetStatus(status), PlatformOk);
    EXPECT_EQ(status, StatusLost);
    EXPECT_EQ(buffer->Play(false), PlatformError::AudioLost);
    void* region = nullptr;
    std::uint32_t regionBytes = 0;
    EXPECT_EQ(buffer->Lock(0, 4, region, regionBytes), PlatformError::AudioLost);

    // Only the next Restore is made to fail. The second Restore succeeds and leaves the status 0,
    // stopped and no longer lost.
    FailAudioStep(AudioStep::Restore);
    EXPECT_EQ(buffer->Restore(), PlatformError::AudioLost);
    ASSERT_EQ(buffer->Restore(), PlatformOk);
    ASSERT_EQ(buffer->GetStatus(status), PlatformOk);
    EXPECT_EQ(status, 0u);
    // The samples survive the loss.
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    EXPECT_EQ(Render(2), (std::vector<std::int16_t>{5, 5, 6, 6}));
}

TEST_F(AudioDeviceTest, BufferOutlivingItsDeviceIsLostForGood) {
    const auto buffer = Filled(kMono16, test::Samples16({5}));
    // Destroying the device leaves the buffer lost, and Restore answers NoAudioDevice because
    // there is no device to return to.
    device.reset();
    std::uint32_t status = 0;
    ASSERT_EQ(buffer->GetStatus(status), PlatformOk);
    EXPECT_EQ(status, StatusLost);
    EXPECT_EQ(buffer->Restore(), PlatformError::NoAudioDevice);
}

TEST_F(AudioDeviceTest, UnheldDeviceMixesOnItsOwn) {
    // 20 ms of sound; the driver's own thread plays it to its end.
    const auto buffer = Filled(kMono16, test::Samples16(std::vector<std::int16_t>(441, 1000)));
    HoldAudioDevice(*device, false);
    ASSERT_EQ(buffer->Play(false), PlatformOk);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Playing(*buffer) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(Playing(*buffer));
}

struct OpenFailure {
    const char* name;
    AudioStep step;
    PlatformResult result;
};

void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.name;
}

class AudioDeviceOpen : public testing::TestWithParam<OpenFailure> {
  protected:
    // This suite opens no device in SetUp, because each test opens its own to watch that step
    // fail.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { ClearAudioFaults(); }
};

TEST_P(AudioDeviceOpen, FailingStepGivesItsCodeAndNoDevice) {
    // The fault hits only the next open. That open returns the step's code and leaves the pointer
    // null, and the second open succeeds.
    FailAudioStep(GetParam().step);
    std::unique_ptr<AudioDevice> device;
    EXPECT_EQ(AudioDevice::Open(kDeviceFormat, device), GetParam().result);
    EXPECT_EQ(device, nullptr);
    // The failure was one call's: the next open works.
    EXPECT_EQ(AudioDevice::Open(kDeviceFormat, device), PlatformOk);
}

INSTANTIATE_TEST_SUITE_P(Steps, AudioDeviceOpen,
                         testing::Values(OpenFailure{"StartDriver", AudioStep::StartDriver,
                                                     PlatformError::NoAudioDriver},
                                         OpenFailure{"OpenDevice", AudioStep::OpenDevice,
                                                     PlatformError::NoAudioDevice},
                                         OpenFailure{"CheckFormat", AudioStep::CheckFormat,
                                                     PlatformError::FormatRefused}),
                         testing::PrintToStringParamName());

TEST(AudioDeviceOpenWithout, UnknownDriverMeansNoDevice) {
    // SDL cannot start a driver by this name, so Open reports NoAudioDriver without any armed
    // fault.
    setenv("SDL_AUDIODRIVER", "kelvaro-no-such-driver", 1);
    std::unique_ptr<AudioDevice> device;
    EXPECT_EQ(AudioDevice::Open(kDeviceFormat, device), PlatformError::NoAudioDriver);
    EXPECT_EQ(device, nullptr);
}

TEST(AudioDeviceOpenWithout, OutputOtherThan16BitPcmIsRefused) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioDevice> device;
    // The device output must be 16-bit PCM. Asking for 8-bit mono gives FormatRefused and no
    // device.
    EXPECT_EQ(AudioDevice::Open(kMono8Half, device), PlatformError::FormatRefused);
    EXPECT_EQ(device, nullptr);
}

}  // namespace
}  // namespace kelvaro::platform
