/*
 * Opens a WAVE file from disk or from memory, checks its header and format through the chunk
 * helpers, then finds the data chunk and copies out its bytes. Open and OpenMemory both go through
 * Adopt. Adopt leaves the reader in one of two states: a file positioned at the data chunk with
 * format filled, or no file and an empty format. LoadOpened builds on that result.
 */
#include "sound/WaveFile.h"

#include <new>

#include "platform/PlatformResult.h"
#include "sound/WaveChunks.h"

namespace kelvaro {

using platform::RiffFile;

PlatformResult WaveFile::Adopt(std::unique_ptr<RiffFile> opened) {
    // Closing the earlier file first means a failed reopen leaves no file at all; ReadFormat,
    // inside AdoptWave, empties format itself.
    file.reset();
    PlatformResult result = AdoptWave(std::move(opened), file, format, riffChunk);
    if (result == PlatformOk) result = SeekData();
    // AdoptWave can succeed and SeekData still fail with file and format already set, so both are
    // undone here.
    if (result != PlatformOk) {
        file.reset();
        format.Free();
    }
    return result;
}

PlatformResult WaveFile::Open(const char* path) {
    return Adopt(RiffFile::Open(path));
}

PlatformResult WaveFile::OpenMemory(const void* bytes, std::size_t size) {
    return Adopt(RiffFile::OpenMemory(bytes, size));
}

PlatformResult WaveFile::SeekData() {
    // A negative Seek result counts as failure. Starting four bytes past the RIFF chunk's
    // dataOffset skips its form type, so the search for "data" runs over the subchunks.
    if (!file || file->Seek(riffChunk.dataOffset + 4, platform::SeekFrom::Start) < 0) {
        return PlatformError::BadFile;
    }
    // A fresh ChunkInfo drops the size counted down by earlier reads, so the chunk found is
    // described from scratch.
    dataChunk = platform::ChunkInfo{};
    dataChunk.id = DataChunkId;
    return file->Descend(dataChunk, &riffChunk, platform::DescendMode::FindChunk) == PlatformOk
               ? PlatformOk
               : PlatformError::BadFile;
}

PlatformResult WaveFile::Read(std::uint32_t count, std::uint8_t* destination,
                              std::uint32_t& bytesRead) {
    bytesRead = 0;
    if (!file) return PlatformError::BadFile;
    return ReadData(*file, count, destination, dataChunk, bytesRead);
}

PlatformResult WaveFile::LoadOpened(PlatformResult opened, std::unique_ptr<std::uint8_t[]>& data,
                                    std::uint32_t& count) {
    // Cleared first so an early failure, including a failed open passed through unchanged, hands
    // back no buffer and a count of 0.
    count = 0;
    data.reset();
    if (opened != PlatformOk) return opened;
    // Back to the start of the data chunk with its whole size unread, so the full chunk is copied.
    if (const PlatformResult result = SeekData(); result != PlatformOk) return result;
    // The size is only a claim of the file: trust it no further than the
    // bytes that actually follow the chunk header.
    if (dataChunk.size > file->Size() - dataChunk.dataOffset) return PlatformError::BadFile;
    // A nothrow allocation yields null instead of throwing, reported as OutOfMemory. An empty data
    // chunk still gets a non-null array and loads with count 0.
    data.reset(new (std::nothrow) std::uint8_t[dataChunk.size]);
    if (!data) return PlatformError::OutOfMemory;
    return Read(dataChunk.size, data.get(), count);
}

PlatformResult WaveFile::LoadAll(const char* path, std::unique_ptr<std::uint8_t[]>& data,
                                 std::uint32_t& count) {
    return LoadOpened(Open(path), data, count);
}

PlatformResult WaveFile::LoadAllMemory(const void* bytes, std::size_t size,
                                       std::unique_ptr<std::uint8_t[]>& data,
                                       std::uint32_t& count) {
    return LoadOpened(OpenMemory(bytes, size), data, count);
}

PlatformResult WaveFile::Close() {
    // Only the file goes; format, riffChunk and dataChunk keep their values.
    file.reset();
    return PlatformOk;
}

}  // namespace kelvaro
