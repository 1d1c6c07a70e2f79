#include "sound/WaveFile.h"

#include <new>

#include "sound/SoundResult.h"
#include "sound/WaveChunks.h"

namespace kelvaro {

using platform::RiffFile;

std::int32_t WaveFile::Adopt(std::unique_ptr<RiffFile> opened) {
    file.reset();
    std::int32_t result = AdoptWave(std::move(opened), file, format, riffChunk);
    if (result == S_OK) result = SeekData();
    if (result != S_OK) {
        file.reset();
        format.Free();
    }
    return result;
}

std::int32_t WaveFile::Open(const char* path) {
    return Adopt(RiffFile::Open(path));
}

std::int32_t WaveFile::OpenMemory(const void* bytes, std::size_t size) {
    return Adopt(RiffFile::OpenMemory(bytes, size));
}

std::int32_t WaveFile::SeekData() {
    if (!file || file->Seek(riffChunk.dataOffset + 4, platform::SeekFrom::Start) < 0) {
        return E_FAIL;
    }
    dataChunk = platform::ChunkInfo{};
    dataChunk.id = DataChunkId;
    return file->Descend(dataChunk, &riffChunk, platform::DescendMode::FindChunk) ==
                   platform::RiffOk
               ? S_OK
               : E_FAIL;
}

std::int32_t WaveFile::Read(std::uint32_t count, std::uint8_t* destination,
                            std::uint32_t& bytesRead) {
    bytesRead = 0;
    if (!file) return E_FAIL;
    return ReadData(*file, count, destination, dataChunk, bytesRead);
}

std::int32_t WaveFile::LoadOpened(std::int32_t opened, std::unique_ptr<std::uint8_t[]>& data,
                                  std::uint32_t& count) {
    count = 0;
    data.reset();
    if (opened != S_OK) return opened;
    if (const std::int32_t result = SeekData(); result != S_OK) return result;
    // The size is only a claim of the file: trust it no further than the
    // bytes that actually follow the chunk header.
    if (dataChunk.size > file->Size() - dataChunk.dataOffset) return E_FAIL;
    data.reset(new (std::nothrow) std::uint8_t[dataChunk.size]);
    if (!data) return E_OUTOFMEMORY;
    return Read(dataChunk.size, data.get(), count);
}

std::int32_t WaveFile::LoadAll(const char* path, std::unique_ptr<std::uint8_t[]>& data,
                               std::uint32_t& count) {
    return LoadOpened(Open(path), data, count);
}

std::int32_t WaveFile::LoadAllMemory(const void* bytes, std::size_t size,
                                     std::unique_ptr<std::uint8_t[]>& data, std::uint32_t& count) {
    return LoadOpened(OpenMemory(bytes, size), data, count);
}

std::int32_t WaveFile::Close() {
    file.reset();
    return S_OK;
}

}  // namespace kelvaro
