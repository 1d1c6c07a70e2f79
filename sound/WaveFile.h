#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/RiffFile.h"
#include "sound/FormatBlock.h"

namespace kelvaro {

// Reads one RIFF WAVE file: its format and the bytes of its data chunk.
// One reader per file. A failure is PlatformError::BadFile (missing,
// unreadable, not a RIFF WAVE file, or a data chunk longer than the file) or
// PlatformError::OutOfMemory.
class WaveFile {
  public:
    WaveFile() = default;
    ~WaveFile() { Close(); }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Opens the file and positions it at the start of its data. A failure
    // leaves no file open and format empty. Opening again closes the file
    // opened before.
    PlatformResult Open(const char* path);
    // The same over a copy of a file held in memory.
    PlatformResult OpenMemory(const void* bytes, std::size_t size);
    // Back to the start of the data chunk, with its whole size unread.
    PlatformResult SeekData();
    // Reads on from where the last read stopped, at most to the chunk's end.
    PlatformResult Read(std::uint32_t count, std::uint8_t* destination, std::uint32_t& bytesRead);
    // Reads the whole data chunk into a new buffer owned by the caller; count
    // is the bytes read. A chunk claiming more bytes than the file holds
    // after its header is refused before anything is allocated.
    PlatformResult LoadAll(const char* path, std::unique_ptr<std::uint8_t[]>& data,
                           std::uint32_t& count);
    PlatformResult LoadAllMemory(const void* bytes, std::size_t size,
                                 std::unique_ptr<std::uint8_t[]>& data, std::uint32_t& count);
    // Closes the file; the format stays until the reader goes or opens again.
    PlatformResult Close();

    FormatBlock format;                        // empty when no file has been read
    std::unique_ptr<platform::RiffFile> file;  // null when none is open
    platform::ChunkInfo dataChunk;             // its size counts down as bytes are read
    platform::ChunkInfo riffChunk;

  private:
    PlatformResult Adopt(std::unique_ptr<platform::RiffFile> opened);
    PlatformResult LoadOpened(PlatformResult opened, std::unique_ptr<std::uint8_t[]>& data,
                              std::uint32_t& count);
};

}  // namespace kelvaro
