#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "gfx/BmpWriter.h"
#include "tools/assetgen/Picture.h"

namespace kelvaro::assetgen {

// The picture as a 24-bit uncompressed BMP (gfx/BmpWriter.h).
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

// A PCM RIFF WAVE file of 16-bit samples, channels interleaved.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int channels,
                                     int sampleRate);

}  // namespace kelvaro::assetgen
