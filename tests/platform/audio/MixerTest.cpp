/*
 * Tests MixVoices through a helper that mixes stereo frames into a scratch accumulator and an
 * output buffer, both filled with junk first, so any stale value would show in the result. Each
 * case builds playing voices from raw samples, mixes one or more blocks, and checks the output
 * together with the voice's playing flag and frame position. The cases cover summing with clamping
 * to the 16-bit range, one-shot voices stopping and rewinding, looping voices wrapping, resuming
 * across blocks, and silence from stopped, empty and null voices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

namespace kelvaro::platform {
namespace {

// Mixes `frames` stereo frames of the voices and returns the output.
std::vector<std::int16_t> Mix(std::vector<Voice*> voices, std::size_t frames) {
    // Two entries per frame: the buffers hold interleaved left and right samples.
    std::vector<std::int32_t> accumulator(frames * 2, 12345);  // stale scratch must not leak in
    std::vector<std::int16_t> out(frames * 2, 777);
    MixVoices(voices, 2, accumulator, out);
    return out;
}

Voice Playing(std::vector<std::int16_t> samples, bool looping = false) {
    Voice voice;
    voice.samples = std::move(samples);
    voice.playing = true;
    voice.looping = looping;
    return voice;
}

TEST(Mixer, SumsVoicesAndClampsTheSum) {
    Voice first = Playing({1000, -2000, 30000, -30000, 32767});
    Voice second = Playing({3000, 500, 10000, -10000, 1, 0});
    first.samples.push_back(-32768);
    // Worked sums: 1000+3000=4000, -2000+500=-1500, 30000+10000=40000 clamps to 32767,
    // -30000-10000 clamps to -32768, 32767+1 clamps to 32767, and -32768+0 stays at -32768.
    EXPECT_EQ(Mix({&first, &second}, 3),
              (std::vector<std::int16_t>{4000, -1500, 32767, -32768, 32767, -32768}));
}

TEST(Mixer, OneShotVoiceStopsAtItsEndAndRewinds) {
    Voice voice = Playing({1, 2, 3, 4});
    // Four samples make two stereo frames, so the third frame of the block comes out as silence.
    EXPECT_EQ(Mix({&voice}, 3), (std::vector<std::int16_t>{1, 2, 3, 4, 0, 0}));
    EXPECT_FALSE(voice.playing);
    // Frame counts whole frames and goes back to zero when a one-shot voice ends.
    EXPECT_EQ(voice.frame, 0u);
    EXPECT_EQ(Mix({&voice}, 1), (std::vector<std::int16_t>{0, 0}));
}

TEST(Mixer, VoiceEndingWithTheBlockIsDone) {
    Voice voice = Playing({1, 2, 3, 4});
    // The voice runs out exactly at the block's end, and playing is cleared in that same block,
    // not in the next one.
    Mix({&voice}, 2);
    EXPECT_FALSE(voice.playing);
}

TEST(Mixer, LoopingVoiceStartsOver) {
    Voice voice = Playing({1, 2, 3, 4}, true);
    // A two-frame voice over five frames plays twice and then its first frame, which leaves the
    // position at frame 1.
    EXPECT_EQ(Mix({&voice}, 5), (std::vector<std::int16_t>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    EXPECT_TRUE(voice.playing);
    EXPECT_EQ(voice.frame, 1u);
}

TEST(Mixer, LoopingVoiceEndingWithTheBlockIsBackAtItsStart) {
    Voice voice = Playing({1, 2, 3, 4}, true);
    Mix({&voice}, 2);
    EXPECT_TRUE(voice.playing);
    EXPECT_EQ(voice.frame, 0u);
}

TEST(Mixer, MixingResumesWhereTheLastBlockStopped) {
    Voice voice = Playing({1, 1, 2, 2, 3, 3});
    Mix({&voice}, 1);
    // The first block used frame 0, so the next block starts at frame 1.
    EXPECT_EQ(Mix({&voice}, 2), (std::vector<std::int16_t>{2, 2, 3, 3}));
}

TEST(Mixer, StoppedAndEmptyVoicesAreSilent) {
    Voice stopped = Playing({5, 5});
    stopped.playing = false;
    Voice empty = Playing({}, true);
    // Null entries in the list are skipped, and an empty looping voice has nothing to wrap to, so
    // it is stopped.
    EXPECT_EQ(Mix({&stopped, &empty, nullptr}, 2), (std::vector<std::int16_t>{0, 0, 0, 0}));
    EXPECT_FALSE(empty.playing);
}

}  // namespace
}  // namespace kelvaro::platform
