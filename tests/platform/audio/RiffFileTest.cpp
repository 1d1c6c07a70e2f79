/*
 * Tests RiffFile on byte images built in memory by the WaveBytes helpers. Descend reads a chunk
 * header into a ChunkInfo, either the next chunk or the first one whose form type or id matches,
 * and a search for a child chunk stays inside the parent's bounds. Ascend moves past a chunk and
 * its pad byte. Seek, Read and Tell work on the byte position. GetInfo, Advance and SetInfo hand
 * out a window of up to BufferSize bytes and take back how far it was consumed.
 */
#include <gtest/gtest.h>

#include "WaveBytes.h"
#include "platform/audio/RiffFile.h"

namespace kelvaro::platform {
namespace {

using test::Bytes;
using test::Chunk;
using test::Riff;

constexpr std::uint32_t WaveForm = FourCc('W', 'A', 'V', 'E');

std::unique_ptr<RiffFile> OpenBytes(const Bytes& bytes) {
    return RiffFile::OpenMemory(bytes.data(), bytes.size());
}

// Appends tail to head, putting two top-level chunks or files one after the other.
Bytes Join(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(RiffFile, DescendIntoRiffLeavesThePositionBehindTheFormType) {
    const auto file = OpenBytes(Riff("WAVE", {Chunk("abcd", {1, 2})}));
    ChunkInfo riff;
    ASSERT_EQ(file->Descend(riff, nullptr, DescendMode::Next), PlatformOk);
    EXPECT_EQ(riff.id, RiffId);
    EXPECT_EQ(riff.formType, WaveForm);
    // Size 14 is the 4-byte form type plus the child chunk's 8-byte header and 2-byte body. The
    // data starts after the 8-byte id and size, and Tell sits 4 bytes further on, past the form
    // type.
    EXPECT_EQ(riff.size, 14u);
    EXPECT_EQ(riff.dataOffset, 8);
    EXPECT_EQ(file->Tell(), 12);
}

TEST(RiffFile, FindRiffSkipsOtherForms) {
    const Bytes first = Riff("AVI ", {Chunk("abcd", {1, 2, 3})});
    const auto file = OpenBytes(Join(first, Riff("WAVE", {Chunk("abcd", {4})})));
    ChunkInfo riff;
    riff.formType = WaveForm;
    ASSERT_EQ(file->Descend(riff, nullptr, DescendMode::FindRiff), PlatformOk);
    // The AVI file is 24 bytes: an 8-byte header, a 4-byte form type and a 12-byte child (8-byte
    // header, 3 body bytes, 1 pad byte). The matching form's data therefore starts at 24+8=32.
    EXPECT_EQ(riff.dataOffset, static_cast<std::int64_t>(first.size()) + 8);
}

TEST(RiffFile, FindChunkStaysInsideItsParent) {
    // The "late" chunk follows the RIFF chunk, so a search inside it must
    // not find it.
    const auto file = OpenBytes(Join(Riff("WAVE", {Chunk("odd ", {1, 2, 3})}), Chunk("late", {})));
    ChunkInfo riff;
    ASSERT_EQ(file->Descend(riff, nullptr, DescendMode::Next), PlatformOk);
    ChunkInfo late;
    late.id = FourCc('l', 'a', 't', 'e');
    // The "late" chunk lies right after the RIFF chunk's end, outside the bounds the parent sets,
    // so the search fails instead of finding it.
    EXPECT_EQ(file->Descend(late, &riff, DescendMode::FindChunk), PlatformError::ChunkNotFound);
}

TEST(RiffFile, AscendSkipsThePadByteOfAnOddChunk) {
    const auto file = OpenBytes(Join(Chunk("odd ", {1, 2, 3}), Chunk("next", {4, 5})));
    ChunkInfo odd;
    ASSERT_EQ(file->Descend(odd, nullptr, DescendMode::Next), PlatformOk);
    ASSERT_EQ(file->Ascend(odd), PlatformOk);
    // 12 is the 8-byte header plus the 3 body bytes plus 1 pad byte, which is where the next
    // chunk's header begins.
    EXPECT_EQ(file->Tell(), 12);
    ChunkInfo next;
    ASSERT_EQ(file->Descend(next, nullptr, DescendMode::Next), PlatformOk);
    EXPECT_EQ(next.id, FourCc('n', 'e', 'x', 't'));
}

TEST(RiffFile, SeekBeforeTheStartFailsAndPastTheEndReadsNothing) {
    const auto file = OpenBytes({1, 2, 3, 4});
    EXPECT_EQ(file->Seek(-1, SeekFrom::Start), -1);
    // In a 4-byte file, 5 back from the end would be position -1, so the seek fails just as -1
    // from the start does.
    EXPECT_EQ(file->Seek(-5, SeekFrom::End), -1);
    EXPECT_EQ(file->Seek(-1, SeekFrom::End), 3);
    std::uint8_t byte = 0;
    EXPECT_EQ(file->Read(&byte, 1), 1);
    EXPECT_EQ(byte, 4);
    // Seeking past the end still succeeds: 4 after the one-byte read plus 100 gives 104, and a
    // read there returns 0 bytes.
    EXPECT_EQ(file->Seek(100, SeekFrom::Current), 104);
    EXPECT_EQ(file->Read(&byte, 1), 0);
}

TEST(RiffFile, BufferAccessAdvancesThroughTheFile) {
    // Ten bytes more than one buffer, so the second Advance returns a short window. Because the
    // pattern takes each index mod 251, the byte at index 250 holds 250.
    Bytes bytes(RiffFile::BufferSize + 10);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    const auto file = OpenBytes(bytes);
    BufferInfo info;
    ASSERT_EQ(file->GetInfo(info), PlatformOk);
    EXPECT_EQ(info.next, info.endRead);  // nothing read yet
    ASSERT_EQ(file->Advance(info), PlatformOk);
    ASSERT_EQ(info.endRead - info.next, static_cast<std::ptrdiff_t>(RiffFile::BufferSize));
    EXPECT_EQ(info.next[250], 250);
    // Marks the whole window as consumed, so Advance moves on to the next bytes of the file.
    info.next = info.endRead;
    ASSERT_EQ(file->Advance(info), PlatformOk);
    ASSERT_EQ(info.endRead - info.next, 10);
    EXPECT_EQ(info.next[0], bytes[RiffFile::BufferSize]);
    info.next += 4;
    ASSERT_EQ(file->SetInfo(info), PlatformOk);
    // SetInfo commits how far next has moved, which puts the file position at one full buffer plus
    // the 4 bytes taken.
    EXPECT_EQ(file->Tell(), static_cast<std::int64_t>(RiffFile::BufferSize) + 4);
    info.next = info.endRead;
    ASSERT_EQ(file->Advance(info), PlatformOk);
    // At the end of the file Advance still reports success but hands back an empty window.
    EXPECT_EQ(info.next, info.endRead);  // end of file
}

TEST(RiffFile, PointersOutsideTheBufferAreRefused) {
    const auto file = OpenBytes({1, 2, 3, 4});
    BufferInfo info;
    // A default BufferInfo holds no window, so Advance refuses it until GetInfo has filled it in.
    ASSERT_EQ(file->Advance(info), PlatformError::InvalidPointer);  // null is not in the buffer
    ASSERT_EQ(file->GetInfo(info), PlatformOk);
    ASSERT_EQ(file->Advance(info), PlatformOk);
    BufferInfo beyond = info;
    beyond.next = info.endRead + 1;
    EXPECT_EQ(file->SetInfo(beyond), PlatformError::InvalidPointer);
    // A refused SetInfo leaves the position where it was.
    EXPECT_EQ(file->Tell(), 0);
}

TEST(RiffFile, EmptyMemoryHasNoChunk) {
    // A null pointer with a zero size still gives a file, one that is empty.
    const auto file = RiffFile::OpenMemory(nullptr, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), 0);
    ChunkInfo chunk;
    EXPECT_EQ(file->Descend(chunk, nullptr, DescendMode::Next), PlatformError::ChunkNotFound);
}

}  // namespace
}  // namespace kelvaro::platform
