#include "sound/WaveChunks.h"

#include <algorithm>
#include <cstring>

#include "sound/SoundResult.h"

namespace kelvaro {

using platform::ChunkInfo;
using platform::DescendMode;
using platform::RiffFile;
using platform::RiffOk;

namespace {

constexpr std::uint32_t ExtraSizeBytes = 2;

// The count of extra format bytes, read from the file when the format has
// them. A chunk with no room for the count (a 16-byte chunk) has none, and
// a count that would run past the chunk's end is refused, so the block never
// takes bytes from the chunks that follow.
bool ReadExtraSize(RiffFile& file, const ChunkInfo& formatChunk, std::uint16_t tag,
                   std::uint16_t& extra) {
    extra = 0;
    const std::uint32_t room = formatChunk.size - FormatBlock::PcmFieldBytes;
    if (tag == platform::FormatTagPcm || room < ExtraSizeBytes) return true;
    std::uint8_t bytes[ExtraSizeBytes];
    if (file.Read(bytes, ExtraSizeBytes) != ExtraSizeBytes) return false;
    extra = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return extra <= room - ExtraSizeBytes;
}

// Fills format from the "fmt " chunk the file is positioned in.
bool CopyFormat(RiffFile& file, const ChunkInfo& formatChunk, FormatBlock& format) {
    std::uint8_t pcmFields[FormatBlock::PcmFieldBytes];
    if (file.Read(pcmFields, sizeof pcmFields) != static_cast<std::int64_t>(sizeof pcmFields)) {
        return false;
    }
    const auto tag = static_cast<std::uint16_t>(pcmFields[0] | pcmFields[1] << 8);
    std::uint16_t extra = 0;
    if (!ReadExtraSize(file, formatChunk, tag, extra) || !format.Allocate(extra)) return false;
    std::memcpy(format.Bytes(), pcmFields, sizeof pcmFields);
    format.SetExtraSize(extra);
    return file.Read(format.Bytes() + FormatBlock::HeadBytes, extra) == extra &&
           file.Ascend(formatChunk) == RiffOk;
}

}  // namespace

std::int32_t ReadFormat(RiffFile& file, ChunkInfo& riffChunk, FormatBlock& format) {
    format.Free();
    if (file.Descend(riffChunk, nullptr, DescendMode::Next) != RiffOk ||
        riffChunk.id != platform::RiffId || riffChunk.formType != WaveFormType) {
        return E_FAIL;
    }
    ChunkInfo formatChunk;
    formatChunk.id = FormatChunkId;
    if (file.Descend(formatChunk, &riffChunk, DescendMode::FindChunk) != RiffOk ||
        formatChunk.size < FormatBlock::PcmFieldBytes) {
        return E_FAIL;
    }
    // A format chunk claiming more than the file holds is damaged.
    if (formatChunk.size > file.Size() - formatChunk.dataOffset) return E_FAIL;
    if (!CopyFormat(file, formatChunk, format)) {
        format.Free();
        return E_FAIL;
    }
    return S_OK;
}

std::int32_t AdoptWave(std::unique_ptr<RiffFile> opened, std::unique_ptr<RiffFile>& file,
                       FormatBlock& format, ChunkInfo& riffChunk) {
    if (!opened) return E_FAIL;
    if (const std::int32_t result = ReadFormat(*opened, riffChunk, format); result != S_OK) {
        return result;  // the file closes as opened goes
    }
    file = std::move(opened);
    return S_OK;
}

std::int32_t OpenWave(const char* path, std::unique_ptr<RiffFile>& file, FormatBlock& format,
                      ChunkInfo& riffChunk) {
    return AdoptWave(RiffFile::Open(path), file, format, riffChunk);
}

std::int32_t ReadData(RiffFile& file, std::uint32_t count, std::uint8_t* destination,
                      ChunkInfo& dataChunk, std::uint32_t& bytesRead) {
    bytesRead = 0;
    platform::BufferInfo info;
    if (file.GetInfo(info) != RiffOk) return E_FAIL;
    const std::uint32_t wanted = std::min(count, dataChunk.size);
    dataChunk.size -= wanted;
    for (std::uint32_t copied = 0; copied < wanted;) {
        if (info.next == info.endRead &&
            (file.Advance(info) != RiffOk || info.next == info.endRead)) {
            return E_FAIL;  // the file ends inside the chunk
        }
        const auto run =
            std::min(static_cast<std::uint32_t>(info.endRead - info.next), wanted - copied);
        std::memcpy(destination + copied, info.next, run);
        info.next += run;
        copied += run;
    }
    if (file.SetInfo(info) != RiffOk) return E_FAIL;
    bytesRead = wanted;
    return S_OK;
}

}  // namespace kelvaro
