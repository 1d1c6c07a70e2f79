#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/PlatformResult.h"

// Buffered, read-only access to RIFF files: chunk headers, descending into
// and ascending out of chunks, plain reads and seeks, and direct access to
// the read buffer for callers that copy bytes straight out of it.

namespace kelvaro::platform {

// A four-character chunk identifier as it is stored: first character in the
// lowest byte.
constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

constexpr std::uint32_t RiffId = FourCc('R', 'I', 'F', 'F');
constexpr std::uint32_t ListId = FourCc('L', 'I', 'S', 'T');

// One chunk as Descend found it.
struct ChunkInfo {
    std::uint32_t id = 0;         // four-character code
    std::uint32_t size = 0;       // bytes of chunk data, as the header claims
    std::uint32_t formType = 0;   // for "RIFF" and "LIST" chunks: their form type
    std::int64_t dataOffset = 0;  // file offset of the chunk's data (for "RIFF": its form type)
};

// How Descend picks its chunk.
enum class DescendMode {
    Next,       // the chunk at the current position, whatever it is
    FindChunk,  // the first chunk whose id equals chunk.id
    FindRiff,   // the first "RIFF" chunk whose form type equals chunk.formType
};

// The read buffer as a caller sees it: bytes from next up to endRead are
// file data not yet consumed.
struct BufferInfo {
    const std::uint8_t* next = nullptr;
    const std::uint8_t* endRead = nullptr;
};

// Origins for Seek.
enum class SeekFrom { Start, Current, End };

class RiffFile {
  public:
    static constexpr std::size_t BufferSize = 8192;

    // Opens a file for buffered reading; a path written with backslashes is
    // looked up with slashes. Null when it cannot be opened.
    static std::unique_ptr<RiffFile> Open(const char* path);
    // Reads from a private copy of size bytes of memory.
    static std::unique_ptr<RiffFile> OpenMemory(const void* bytes, std::size_t size);

    ~RiffFile();
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    // Reads the chunk header at the current position (searching onward from
    // there for FindChunk and FindRiff) and leaves the position at the
    // chunk's data, or just behind the form type of a "RIFF" or "LIST" chunk.
    // With a parent the search stops at the parent's end.
    PlatformResult Descend(ChunkInfo& chunk, const ChunkInfo* parent, DescendMode mode);
    // Moves to the end of the chunk (and its pad byte when the size is odd).
    PlatformResult Ascend(const ChunkInfo& chunk);

    // Copies up to count bytes; the number copied, less at the end of the
    // file, or -1 when reading fails.
    std::int64_t Read(void* destination, std::int64_t count);
    // The new position from the start, or -1 for a position before the start.
    // A position past the end is allowed; reading there gives nothing.
    std::int64_t Seek(std::int64_t offset, SeekFrom origin);
    std::int64_t Tell() const { return bufferStart_ + static_cast<std::int64_t>(next_); }
    // Total bytes in the file.
    std::int64_t Size() const { return size_; }

    // The read buffer: GetInfo shows it, Advance takes info.next as the
    // position reached and refills the buffer from there (at the end of the
    // file next equals endRead afterwards), SetInfo takes info.next as the
    // position reached without reading.
    PlatformResult GetInfo(BufferInfo& info) const;
    PlatformResult Advance(BufferInfo& info);
    PlatformResult SetInfo(const BufferInfo& info);

    struct Source;  // where the bytes come from

  private:
    explicit RiffFile(std::unique_ptr<Source> source);
    // Makes next_ index a valid byte of the buffer if the file has one there;
    // false only when the underlying read fails.
    bool FillIfEmpty();
    bool Refill(std::int64_t position);
    PlatformResult AdoptPointer(const std::uint8_t* next);
    // Reads header fields at the current position.
    bool ReadWord(std::uint32_t& word);

    std::unique_ptr<Source> source_;
    std::int64_t size_ = 0;
    std::int64_t bufferStart_ = 0;  // file offset of buffer_[0]
    std::size_t next_ = 0;          // index of the next byte to hand out
    std::size_t end_ = 0;           // bytes of buffer_ holding file data
    std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace kelvaro::platform
