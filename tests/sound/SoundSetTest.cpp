/*
 * Tests that a SoundSet loads four effect files and plays each one, hearing it through the dummy
 * audio driver. Each test writes the files into a temporary folder that it enters, builds a set
 * whose device is held, and advances the sound only by calling Heard, which renders the left
 * channel. Each effect has its own constant level, so a rendered level shows which file played.
 * Damaged files, a missing driver, injected audio step failures and a lost device show which
 * effects fall silent and which error each call returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "platform/PlatformResult.h"
#include "platform/audio/testing/AudioTestHooks.h"
#include "sound/SoundSet.h"
#include "sound/WaveFile.h"
#include "tests/platform/audio/WaveBytes.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using platform::AudioStep;

constexpr std::size_t kEffectFrames = 2205;  // 0.1 s at 22050 Hz

// Each effect is a constant level in its own layout, so what is heard tells
// which effect plays: Btn 1000 (the device's own layout, played unchanged),
// Turn 2000 (mono), Move about 4096 (8-bit mono at half the rate) and No
// -3000 (stereo at twice the rate), all but Btn converted on loading, which
// may move a level by a few steps.
test::Bytes EffectFile(int index) {
    // The sample counts keep every effect at kEffectFrames once it plays at 22050 Hz: Btn holds
    // 4410 stereo samples, Refuse at 44100 Hz holds 8820, and Move at 11025 Hz holds 1102 bytes.
    switch (index) {
        case EffectBtn:
            return test::PcmWave(
                2, 22050, 16, test::Samples16(std::vector<std::int16_t>(kEffectFrames * 2, 1000)));
        case EffectTurn:
            return test::PcmWave(1, 22050, 16,
                                 test::Samples16(std::vector<std::int16_t>(kEffectFrames, 2000)));
        case EffectRefuse:
            return test::PcmWave(
                2, 44100, 16, test::Samples16(std::vector<std::int16_t>(kEffectFrames * 4, -3000)));
        default:
            return test::PcmWave(1, 11025, 8, test::Bytes(kEffectFrames / 2, 128 + 16));
    }
}

const fs::path kEffectFiles[EffectCount] = {"snd/Btn.WAV", "snd/Turn.WAV", "snd/Move.WAV",
                                            "snd/No.WAV"};

// Runs in a fresh folder holding the effect files, with the dummy
// audio driver, and restores the working folder afterwards.
class SoundSetTest : public testing::Test {
  protected:
    void SetUp() override {
        // Set before any SoundSet is built, because the driver choice counts only when the device
        // is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::ClearAudioFaults();
        // The working folder is saved so TearDown can return to it; the effect files are written
        // under relative paths in the temporary folder.
        previous_ = fs::current_path();
        fs::current_path(folder_.Path());
        for (int index = 0; index < EffectCount; ++index) {
            test::WriteBytes(kEffectFiles[index], EffectFile(index));
        }
    }
    void TearDown() override {
        platform::ClearAudioFaults();
        fs::current_path(previous_);
    }

    // Left channel of the next `frames` frames the set would play.
    static std::vector<std::int16_t> Heard(SoundSet& set, std::size_t frames) {
        // The rendered output is interleaved stereo, two samples per frame, so the left channel is
        // every even index.
        std::vector<std::int16_t> out(frames * 2);
        RenderAudioDevice(*set.device, out);
        std::vector<std::int16_t> left;
        for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
        return left;
    }

    // The level heard a little into the effect, past any resampling edge.
    static int LevelOf(SoundSet& set, int index) {
        set.PlayEffect(index);
        // The hundredth frame is read, not the first, so edges from converting the sample rate do
        // not change the level.
        return Heard(set, 100).back();
    }

    // A held set, so that only the test's rendering moves the sound on.
    static std::unique_ptr<SoundSet> HeldSet() {
        auto set = std::make_unique<SoundSet>();
        // The device is held only if it opened; a set with no device is returned as it is.
        if (set->device) HoldAudioDevice(*set->device, true);
        return set;
    }

  private:
    test::TempFolder folder_;
    fs::path previous_;
};

TEST_F(SoundSetTest, EachEffectPlaysItsOwnFile) {
    const auto set = HeldSet();
    ASSERT_TRUE(set->available);
    for (const auto& effect : set->effects) EXPECT_NE(effect, nullptr);
    EXPECT_EQ(LevelOf(*set, EffectBtn), 1000);
    // Rendering the rest of Btn's frames lets it end, so the next effect is heard alone rather
    // than mixed with it.
    Heard(*set, kEffectFrames);  // let it end
    EXPECT_NEAR(LevelOf(*set, EffectTurn), 2000, 1);
    Heard(*set, kEffectFrames);
    EXPECT_NEAR(LevelOf(*set, EffectMove), 4096, 100);
    Heard(*set, kEffectFrames);
    EXPECT_NEAR(LevelOf(*set, EffectRefuse), -3000, 10);
}

struct Damage {
    const char* name;
    int index;
    test::Bytes file;  // empty: the file is removed
};

void PrintTo(const Damage& c, std::ostream* out) {
    *out << c.name;
}

class SoundSetDamaged : public SoundSetTest, public testing::WithParamInterface<Damage> {};

TEST_P(SoundSetDamaged, OnlyThatEffectIsSilent) {
    const Damage& damage = GetParam();
    // An empty byte list means the file is deleted, not written as an empty file.
    if (damage.file.empty()) {
        fs::remove(kEffectFiles[damage.index]);
    } else {
        test::WriteBytes(kEffectFiles[damage.index], damage.file);
    }
    const auto set = HeldSet();
    for (int index = 0; index < EffectCount; ++index) {
        SCOPED_TRACE(index);
        // Only the damaged index may have an empty slot and be silent at frame 50; every other
        // effect must still load and sound.
        EXPECT_EQ(set->effects[index] == nullptr, index == damage.index);
        set->PlayEffect(index);
        const auto heard = Heard(*set, kEffectFrames + 10);
        EXPECT_EQ(heard[50] == 0, index == damage.index);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundSetDamaged,
    testing::Values(
        Damage{"TurnMissing", EffectTurn, {}},
        Damage{"BtnNotWave", EffectBtn, test::Riff("AVI ", {test::Chunk("data", {1, 2})})},
        Damage{"MoveDataTruncated", EffectMove,
               test::Riff("WAVE", {test::Chunk("fmt ", test::PcmFields(1, 1, 11025, 8)),
                                   test::Chunk("data", {1, 2, 3}, 50000)})},
        Damage{"TurnUnplayableFormat", EffectTurn,
               test::Riff("WAVE", {test::Chunk("fmt ", test::PcmFields(1, 2, 22050, 24)),
                                   test::Chunk("data", test::Bytes(600, 1))})}),
    testing::PrintToStringParamName());

// After 100 rendered frames the position is past zero; a second PlayEffect must leave it unchanged
// and must not add a second copy, so the level stays 1000 rather than 2000.
TEST_F(SoundSetTest, RequestWhileTheEffectSoundsIsDropped) {
    const auto set = HeldSet();
    platform::AudioBuffer& btn = *set->effects[EffectBtn];
    set->PlayEffect(EffectBtn);
    Heard(*set, 100);
    std::uint32_t before = 0;
    ASSERT_EQ(btn.GetPosition(before), PlatformOk);
    ASSERT_GT(before, 0u);

    set->PlayEffect(EffectBtn);
    std::uint32_t after = 0;
    ASSERT_EQ(btn.GetPosition(after), PlatformOk);
    EXPECT_EQ(after, before);            // not restarted
    EXPECT_EQ(Heard(*set, 1)[0], 1000);  // not doubled

    // PlayBuffer itself restarts a playing buffer from its beginning.
    EXPECT_EQ(set->PlayBuffer(&btn, false), PlatformOk);
    ASSERT_EQ(btn.GetPosition(after), PlatformOk);
    EXPECT_EQ(after, 0u);
}

// Turn counts as playing until all its kEffectFrames have been rendered; after that it can be
// started again and its level is heard again.
TEST_F(SoundSetTest, FinishedEffectPlaysAgain) {
    const auto set = HeldSet();
    set->PlayEffect(EffectTurn);
    EXPECT_TRUE(set->IsPlaying(set->effects[EffectTurn].get()));
    Heard(*set, kEffectFrames);
    EXPECT_FALSE(set->IsPlaying(set->effects[EffectTurn].get()));
    EXPECT_NEAR(LevelOf(*set, EffectTurn), 2000, 1);
}

// Index -1 and EffectCount are out of range and are ignored; a disabled set ignores a valid index
// too; ten rendered frames stay at zero.
TEST_F(SoundSetTest, DisabledSetAndIndicesOutOfRangePlayNothing) {
    const auto set = HeldSet();
    set->PlayEffect(-1);
    set->PlayEffect(EffectCount);
    set->enabled = false;
    set->PlayEffect(EffectBtn);
    for (const auto& effect : set->effects) EXPECT_FALSE(set->IsPlaying(effect.get()));
    EXPECT_EQ(Heard(*set, 10), std::vector<std::int16_t>(10, 0));
}

TEST_F(SoundSetTest, WithoutAnyDeviceEverythingIsSilent) {
    // A driver name that does not exist makes opening fail. Reading the wave file needs no device
    // and still succeeds, but making, playing and restoring buffers report NoAudioDevice, and
    // asking about a null buffer answers false.
    setenv("SDL_AUDIODRIVER", "kelvaro-no-such-driver", 1);
    SoundSet set;
    EXPECT_FALSE(set.available);
    EXPECT_EQ(set.device, nullptr);
    for (const auto& effect : set.effects) EXPECT_EQ(effect, nullptr);
    for (int index = -1; index <= EffectCount; ++index) set.PlayEffect(index);

    WaveFile reader;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t count = 0;
    ASSERT_EQ(reader.LoadAll("snd\\Btn.WAV", data, count), PlatformOk);
    std::unique_ptr<platform::AudioBuffer> slot;
    EXPECT_EQ(set.CreateBufferFromData(slot, reader.format, data.get(), count),
              PlatformError::NoAudioDevice);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(set.PlayBuffer(nullptr, false), PlatformError::NoAudioDevice);
    EXPECT_EQ(set.RestoreBuffer(nullptr), PlatformError::NoAudioDevice);
    EXPECT_FALSE(set.IsPlaying(nullptr));
}

class SoundSetOpenFails : public SoundSetTest, public testing::WithParamInterface<AudioStep> {};

TEST_P(SoundSetOpenFails, SetStaysSilent) {
    // One step of opening the device is made to fail; however the set was opened, it must stay
    // unavailable with every slot empty and PlayEffect must not fail.
    platform::FailAudioStep(GetParam());
    SoundSet set;
    EXPECT_FALSE(set.available);
    for (const auto& effect : set.effects) EXPECT_EQ(effect, nullptr);
    set.PlayEffect(EffectBtn);
}

INSTANTIATE_TEST_SUITE_P(Steps, SoundSetOpenFails,
                         testing::Values(AudioStep::StartDriver, AudioStep::OpenDevice,
                                         AudioStep::CheckFormat));

// A format and data to fill buffers with in the tests below.
struct LoadedEffect {
    WaveFile reader;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t count = 0;
    // The load result is not checked here; a test that depends on it checks count instead.
    explicit LoadedEffect(const char* path) { reader.LoadAll(path, data, count); }
};

class SoundSetFillFails : public SoundSetTest, public testing::WithParamInterface<AudioStep> {};

TEST_P(SoundSetFillFails, SlotIsLeftEmpty) {
    const auto set = HeldSet();
    const LoadedEffect effect("snd\\Btn.WAV");
    // 2205 frames of 16-bit stereo is 2205 × 2 × 2 = 8820 bytes, so this also checks that the file
    // loaded in full.
    ASSERT_EQ(effect.count, kEffectFrames * 4);
    // The fault is injected after HeldSet has already filled Btn's slot; the failed refill must
    // leave the slot empty rather than keep the old buffer.
    platform::FailAudioStep(GetParam());
    EXPECT_NE(set->CreateBufferFromData(set->effects[EffectBtn], effect.reader.format,
                                        effect.data.get(), effect.count),
              PlatformOk);
    EXPECT_EQ(set->effects[EffectBtn], nullptr);
    set->PlayEffect(EffectBtn);
    EXPECT_EQ(Heard(*set, 10), std::vector<std::int16_t>(10, 0));
}

INSTANTIATE_TEST_SUITE_P(Steps, SoundSetFillFails,
                         testing::Values(AudioStep::CreateBuffer, AudioStep::GetStatus,
                                         AudioStep::Lock, AudioStep::Unlock));

TEST_F(SoundSetTest, LostDeviceIsRestoredWhenABufferIsMade) {
    const auto set = HeldSet();
    const LoadedEffect effect("snd\\Turn.WAV");
    // With the device lost, making a buffer restores the device first, and the new Turn buffer
    // then plays at its level.
    LoseAudioDevice(*set->device);
    EXPECT_EQ(set->CreateBufferFromData(set->effects[EffectTurn], effect.reader.format,
                                        effect.data.get(), effect.count),
              PlatformOk);
    EXPECT_NEAR(LevelOf(*set, EffectTurn), 2000, 1);
}

TEST_F(SoundSetTest, RestoreGivesUpOnADeviceThatNeverReturns) {
    const auto set = HeldSet();
    LoseAudioDevice(*set->device);
    // Restoring is made to keep failing, so RestoreBuffer stops trying and reports AudioLost
    // rather than succeeding.
    platform::FailAudioStep(AudioStep::Restore, 1000);
    EXPECT_EQ(set->RestoreBuffer(set->effects[EffectBtn].get()), PlatformError::AudioLost);
}

TEST_F(SoundSetTest, PlayingNoBufferFails) {
    const auto set = HeldSet();
    // On a working device, playing a null buffer is InvalidArgument, while restoring a null buffer
    // succeeds and has nothing to do.
    EXPECT_EQ(set->PlayBuffer(nullptr, false), PlatformError::InvalidArgument);
    EXPECT_EQ(set->RestoreBuffer(nullptr), PlatformOk);
    EXPECT_FALSE(set->IsPlaying(nullptr));
}

}  // namespace
}  // namespace kelvaro
