/*
 * Tests the RIFF WAVE reader on byte buffers built in memory and on files in a temporary folder. A
 * table of headers is checked with OpenMemory, which either succeeds with a copied format block
 * and a data chunk, or fails with BadFile and leaves the format empty and the file pointer null.
 * Other tests drive LoadAllMemory, Read and SeekData through chunk order, oversized size fields
 * and long reads, then check Open, LoadAll and Close on disk, where a failed or repeated open
 * replaces what came before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/PlatformResult.h"
#include "sound/WaveFile.h"
#include "tests/platform/audio/WaveBytes.h"

namespace kelvaro {
namespace {

using test::Bytes;
using test::Chunk;
using test::PcmFields;
using test::Riff;

// Ten bytes, so a data chunk that states 11 or more bytes claims more than the file holds.
const Bytes kData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

Bytes Join(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A non-PCM format chunk body: the PCM fields, the extra-size count, then
// the bytes given.
Bytes FormatWithExtra(std::uint16_t tag, std::uint16_t extraSize, const Bytes& extra) {
    // Non-PCM tag 2, so the reader must honour the extra-size word written after these fields.
    Bytes body = PcmFields(tag, 1, 22050, 4);
    test::PutWord(body, extraSize);
    return Join(body, extra);
}

// One header variant for the parameterised test; formatSize and extraSize are only checked when
// result is PlatformOk.
struct OpenCase {
    const char* name;
    Bytes file;
    PlatformResult result;
    std::size_t formatSize;  // when it opens
    std::uint16_t extraSize;
};

// PrintToStringParamName builds each test's name through this, so every case name must be a valid
// test name with letters only.
void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<OpenCase> OpenCases() {
    const Bytes fmt16 = Chunk("fmt ", PcmFields(1, 2, 22050, 16));
    const Bytes data = Chunk("data", kData);
    // The 16 PCM fields cut to 14 bytes, shorter than any format the reader accepts.
    Bytes fmt14 = PcmFields(1, 2, 22050, 16);
    fmt14.resize(14);
    // PCM fields followed by an extra-size count of 7 and no extra bytes; for tag 1 the count must
    // be ignored, giving an 18-byte format with no extras.
    Bytes pcmWithCount = PcmFields(1, 2, 22050, 16);
    test::PutWord(pcmWithCount, 7);
    // PCM formats come out 18 bytes even from a 16-byte chunk; a non-PCM format is 18 plus its
    // extra bytes, so the 4 extras give 22.
    return {
        {"NotRiff", Join(Chunk("JUNK", {0, 0, 0, 0}), Riff("WAVE", {fmt16, data})),
         PlatformError::BadFile, 0, 0},
        {"RiffButNotWave", Riff("AVI ", {fmt16, data}), PlatformError::BadFile, 0, 0},
        {"EmptyFile", {}, PlatformError::BadFile, 0, 0},
        {"Format14Bytes", Riff("WAVE", {Chunk("fmt ", fmt14), data}), PlatformError::BadFile, 0, 0},
        {"Format16Bytes", Riff("WAVE", {fmt16, data}), PlatformOk, 18, 0},
        {"PcmIgnoresExtraCount", Riff("WAVE", {Chunk("fmt ", pcmWithCount), data}), PlatformOk, 18,
         0},
        {"NonPcmWithExtraBytes",
         Riff("WAVE", {Chunk("fmt ", FormatWithExtra(2, 4, {9, 8, 7, 6})), data}), PlatformOk, 22,
         4},
        {"NonPcmWithoutCountField", Riff("WAVE", {Chunk("fmt ", PcmFields(2, 1, 22050, 4)), data}),
         PlatformOk, 18, 0},
        {"ExtraCountPastFormatChunk",
         Riff("WAVE", {Chunk("fmt ", FormatWithExtra(2, 4, {9, 8})), data}), PlatformError::BadFile,
         0, 0},
        {"FormatChunkLargerThanFile",
         Riff("WAVE", {data, Chunk("fmt ", PcmFields(1, 2, 22050, 16), 0x7FFFFFF0)}),
         PlatformError::BadFile, 0, 0},
        {"DataBeforeFormat", Riff("WAVE", {data, fmt16}), PlatformOk, 18, 0},
        {"OddChunkSkippedWithPad",
         Riff("WAVE", {Chunk("LIST", {'I', 'N', 'F', 'O', 1}), fmt16, data}), PlatformOk, 18, 0},
        {"NoFormatChunk", Riff("WAVE", {data}), PlatformError::BadFile, 0, 0},
        {"NoDataChunk", Riff("WAVE", {fmt16}), PlatformError::BadFile, 0, 0},
        // A size close to 4 GiB must end the search, not wrap it around.
        {"HugeChunkBeforeFormat", Riff("WAVE", {Chunk("junk", {}, 0xFFFFFFF8), fmt16, data}),
         PlatformError::BadFile, 0, 0},
    };
}

class WaveOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(WaveOpen, ChecksHeaderAndCopiesFormat) {
    const OpenCase& c = GetParam();
    WaveFile reader;
    // An ASSERT, so the format checks below only run when the result matched the case.
    ASSERT_EQ(reader.OpenMemory(c.file.data(), c.file.size()), c.result);
    if (c.result != PlatformOk) {
        EXPECT_TRUE(reader.format.IsEmpty());
        EXPECT_EQ(reader.file, nullptr);
        return;
    }
    // Both values are meaningful only after a successful open.
    EXPECT_EQ(reader.format.Size(), c.formatSize);
    EXPECT_EQ(reader.format.ExtraSize(), c.extraSize);
    // Every succeeding case carries the same kData chunk, so its size is always 10.
    EXPECT_EQ(reader.dataChunk.size, kData.size());
}

INSTANTIATE_TEST_SUITE_P(Files, WaveOpen, testing::ValuesIn(OpenCases()),
                         testing::PrintToStringParamName());

TEST(WaveFile, NonPcmFormatKeepsItsExtraBytes) {
    const Bytes file =
        Riff("WAVE", {Chunk("fmt ", FormatWithExtra(2, 3, {9, 8, 7})), Chunk("data", kData)});
    WaveFile reader;
    ASSERT_EQ(reader.OpenMemory(file.data(), file.size()), PlatformOk);
    // 18 fixed bytes plus the 3 extras declared by the count.
    ASSERT_EQ(reader.format.Size(), 21u);
    EXPECT_EQ(reader.format.Tag(), 2);
    EXPECT_EQ(reader.format.SamplesPerSecond(), 22050u);
    // The extras follow the 18 fixed bytes of the copied format.
    const Bytes extra(reader.format.Bytes() + 18, reader.format.Bytes() + 21);
    EXPECT_EQ(extra, (Bytes{9, 8, 7}));
}

TEST(WaveFile, LoadAllReadsTheDataChunkWhereverItStands) {
    // The same ten data bytes, once after the format chunk and once before it.
    for (const Bytes& file :
         {test::PcmWave(2, 22050, 16, kData),
          Riff("WAVE", {Chunk("data", kData), Chunk("fmt ", PcmFields(1, 2, 22050, 16))})}) {
        WaveFile reader;
        std::unique_ptr<std::uint8_t[]> data;
        std::uint32_t count = 0;
        ASSERT_EQ(reader.LoadAllMemory(file.data(), file.size(), data, count), PlatformOk);
        EXPECT_EQ(Bytes(data.get(), data.get() + count), kData);
    }
}

TEST(WaveFile, DataClaimingMoreThanTheFileHoldsFails) {
    const Bytes fmt = Chunk("fmt ", PcmFields(1, 2, 22050, 16));
    // One byte over the ten held, a moderate overrun, and a size close to 4 GiB that must not wrap
    // an end offset.
    for (std::uint32_t claimed : {11u, 4096u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(claimed);
        const Bytes file = Riff("WAVE", {fmt, Chunk("data", kData, claimed)});
        WaveFile loader;
        std::unique_ptr<std::uint8_t[]> data;
        // Starts at 99 so the check below proves the failure resets it to 0.
        std::uint32_t count = 99;
        // Refused before allocating: no buffer is handed out.
        EXPECT_EQ(loader.LoadAllMemory(file.data(), file.size(), data, count),
                  PlatformError::BadFile);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(data, nullptr);

        // Open only checks the headers and accepts this file; the overrun shows up on the first
        // Read.
        WaveFile reader;
        ASSERT_EQ(reader.OpenMemory(file.data(), file.size()), PlatformOk);
        Bytes destination(64);
        std::uint32_t bytesRead = 99;
        EXPECT_EQ(reader.Read(64, destination.data(), bytesRead), PlatformError::BadFile);
        EXPECT_EQ(bytesRead, 0u);
    }
}

TEST(WaveFile, ReadsContinueAcrossTheReadBufferAndStopAtTheChunkEnd) {
    // 20000 bytes, more than a single small read covers, so reads must continue across the
    // reader's buffer.
    Bytes big(20000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const Bytes file = Riff("WAVE", {Chunk("fmt ", PcmFields(1, 1, 22050, 8)), Chunk("data", big),
                                     Chunk("junk", {0xEE, 0xEE})});
    WaveFile reader;
    ASSERT_EQ(reader.OpenMemory(file.data(), file.size()), PlatformOk);
    Bytes got(big.size() + 100);
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    ASSERT_EQ(reader.Read(3, got.data(), first), PlatformOk);
    // Asks for more than the chunk holds, so the sum of both reads shows where reading stops.
    ASSERT_EQ(reader.Read(30000, got.data() + first, second), PlatformOk);
    EXPECT_EQ(first + second, big.size());
    got.resize(first + second);
    EXPECT_EQ(got, big);

    std::uint32_t after = 99;
    // At the chunk end a read still succeeds but returns 0 bytes.
    EXPECT_EQ(reader.Read(10, got.data(), after), PlatformOk);
    EXPECT_EQ(after, 0u);

    // SeekData starts the chunk over with its whole size.
    ASSERT_EQ(reader.SeekData(), PlatformOk);
    Bytes again(big.size());
    std::uint32_t whole = 0;
    ASSERT_EQ(reader.Read(static_cast<std::uint32_t>(again.size()), again.data(), whole),
              PlatformOk);
    EXPECT_EQ(again, big);
}

class WaveFileOnDisk : public testing::Test {
  protected:
    test::TempFolder folder;
};

TEST_F(WaveFileOnDisk, MissingFileFails) {
    WaveFile reader;
    // The temporary folder is new and empty, so this file does not exist.
    const std::string path = (folder.Path() / "none.WAV").string();
    EXPECT_EQ(reader.Open(path.c_str()), PlatformError::BadFile);
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t count = 99;
    EXPECT_EQ(reader.LoadAll(path.c_str(), data, count), PlatformError::BadFile);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(reader.file, nullptr);
    EXPECT_TRUE(reader.format.IsEmpty());
}

TEST_F(WaveFileOnDisk, BackslashPathOpens) {
    test::WriteBytes(folder.Path() / "snd" / "Btn.WAV", test::PcmWave(1, 11025, 8, kData));
    // Appends the file's path with backslash separators; the test expects the reader to accept
    // them.
    const std::string path = folder.Path().string() + "\\snd\\Btn.WAV";
    WaveFile reader;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t count = 0;
    ASSERT_EQ(reader.LoadAll(path.c_str(), data, count), PlatformOk);
    EXPECT_EQ(Bytes(data.get(), data.get() + count), kData);
    EXPECT_EQ(reader.format.Channels(), 1);
    EXPECT_EQ(reader.format.SamplesPerSecond(), 11025u);
}

TEST_F(WaveFileOnDisk, OpeningAgainReplacesTheFirstFile) {
    const auto good = folder.Path() / "good.WAV";
    const auto broken = folder.Path() / "broken.WAV";
    test::WriteBytes(good, test::PcmWave(2, 22050, 16, kData));
    // A RIFF file of type "AVI ", which the reader refuses.
    test::WriteBytes(broken, Riff("AVI ", {}));
    WaveFile reader;
    ASSERT_EQ(reader.Open(good.string().c_str()), PlatformOk);
    // A failed open after a good one must drop the earlier file and format as well.
    EXPECT_EQ(reader.Open(broken.string().c_str()), PlatformError::BadFile);
    EXPECT_EQ(reader.file, nullptr);
    EXPECT_TRUE(reader.format.IsEmpty());
    EXPECT_EQ(reader.Open(good.string().c_str()), PlatformOk);
    EXPECT_EQ(reader.format.Size(), 18u);
    // Close after a successful open returns PlatformOk and clears the file pointer.
    EXPECT_EQ(reader.Close(), PlatformOk);
    EXPECT_EQ(reader.file, nullptr);
}

}  // namespace
}  // namespace kelvaro
