#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Builds RIFF files byte by byte, so the tests can write well-formed and
// deliberately broken WAVE files of their own.

namespace kelvaro::test {

using Bytes = std::vector<std::uint8_t>;

void PutWord(Bytes& out, std::uint16_t value);
void PutLong(Bytes& out, std::uint32_t value);

// The 16 bytes of PCM fields of a format chunk.
Bytes PcmFields(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                std::uint16_t bitsPerSample);

// One chunk: four-character id, a size (the body's unless claimedSize says
// otherwise), the body, and a pad byte after an odd body.
Bytes Chunk(const std::string& id, const Bytes& body,
            std::optional<std::uint32_t> claimedSize = std::nullopt);

// A "RIFF" chunk of the given form type around the given chunks.
Bytes Riff(const std::string& formType, const std::vector<Bytes>& chunks);

// A complete PCM WAVE file: format chunk then data chunk.
Bytes PcmWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample,
              const Bytes& data);

// 16-bit little-endian samples as bytes.
Bytes Samples16(const std::vector<std::int16_t>& samples);

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace kelvaro::test
