#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace kelvaro::assetgen {

// A 24-bit uncompressed BMP: bottom-up rows, each padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

// A PCM RIFF WAVE file of 16-bit samples, channels interleaved.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int channels,
                                     int sampleRate);

// Writes the bytes, creating the file's folder first. False on failure.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kelvaro::assetgen
