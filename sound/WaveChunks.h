#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/RiffFile.h"
#include "sound/FormatBlock.h"

// The chunk work of the WAVE reader: the RIFF header and format chunk, and
// copying bytes out of the data chunk.

namespace kelvaro {

constexpr std::uint32_t WaveFormType = platform::FourCc('W', 'A', 'V', 'E');
constexpr std::uint32_t FormatChunkId = platform::FourCc('f', 'm', 't', ' ');
constexpr std::uint32_t DataChunkId = platform::FourCc('d', 'a', 't', 'a');

// Checks that the file starts with a "RIFF" chunk of form type "WAVE" and
// copies its "fmt " chunk into format. PlatformError::BadFile when it is not
// such a file; format is then empty.
PlatformResult ReadFormat(platform::RiffFile& file, platform::ChunkInfo& riffChunk,
                          FormatBlock& format);

// Reads the format of a file just opened (null when opening failed); file is
// only set on success.
PlatformResult AdoptWave(std::unique_ptr<platform::RiffFile> opened,
                         std::unique_ptr<platform::RiffFile>& file, FormatBlock& format,
                         platform::ChunkInfo& riffChunk);

// Copies up to count bytes of the data chunk from the file's current
// position, straight out of its read buffer. dataChunk.size counts the bytes
// still unread, so repeated reads continue and stop at the chunk's end.
// PlatformError::BadFile (bytesRead 0) when the file ends first.
PlatformResult ReadData(platform::RiffFile& file, std::uint32_t count, std::uint8_t* destination,
                        platform::ChunkInfo& dataChunk, std::uint32_t& bytesRead);

}  // namespace kelvaro
