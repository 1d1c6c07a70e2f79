#include "sound/WaveChunks.h"

#include <algorithm>
#include <cstring>

#include "platform/PlatformResult.h"

namespace kelvaro {

using platform::ChunkInfo;
using platform::DescendMode;
using platform::RiffFile;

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
           file.Ascend(formatChunk) == PlatformOk;
}

}  // namespace

PlatformResult ReadFormat(RiffFile& file, ChunkInfo& riffChunk, FormatBlock& format) {
    format.Free();
    if (file.Descend(riffChunk, nullptr, DescendMode::Next) != PlatformOk ||
        riffChunk.id != platform::RiffId || riffChunk.formType != WaveFormType) {
        return PlatformError::BadFile;
    }
    ChunkInfo formatChunk;
    formatChunk.id = FormatChunkId;
    if (file.Descend(formatChunk, &riffChunk, DescendMode::FindChunk) != PlatformOk ||
        formatChunk.size < FormatBlock::PcmFieldBytes) {
        return PlatformError::BadFile;
    }
    // A format chunk claiming more than the file holds is damaged.
    if (formatChunk.size > file.Size() - formatChunk.dataOffset) return PlatformError::BadFile;
    if (!CopyFormat(file, formatChunk, format)) {
        format.Free();
        return PlatformError::BadFile;
    }
    return PlatformOk;
}

PlatformResult AdoptWave(std::unique_ptr<RiffFile> opened, std::unique_ptr<RiffFile>& file,
                         FormatBlock& format, ChunkInfo& riffChunk) {
    if (!opened) return PlatformError::BadFile;
    if (const PlatformResult result = ReadFormat(*opened, riffChunk, format);
        result != PlatformOk) {
        return result;  // the file closes as opened goes
    }
    file = std::move(opened);
    return PlatformOk;
}

PlatformResult ReadData(RiffFile& file, std::uint32_t count, std::uint8_t* destination,
                        ChunkInfo& dataChunk, std::uint32_t& bytesRead) {
    bytesRead = 0;
    platform::BufferInfo info;
    if (file.GetInfo(info) != PlatformOk) return PlatformError::BadFile;
    const std::uint32_t wanted = std::min(count, dataChunk.size);
    dataChunk.size -= wanted;
    for (std::uint32_t copied = 0; copied < wanted;) {
        if (info.next == info.endRead &&
            (file.Advance(info) != PlatformOk || info.next == info.endRead)) {
            return PlatformError::BadFile;  // the file ends inside the chunk
        }
        const auto run =
            std::min(static_cast<std::uint32_t>(info.endRead - info.next), wanted - copied);
        std::memcpy(destination + copied, info.next, run);
        info.next += run;
        copied += run;
    }
    if (file.SetInfo(info) != PlatformOk) return PlatformError::BadFile;
    bytesRead = wanted;
    return PlatformOk;
}

}  // namespace kelvaro
