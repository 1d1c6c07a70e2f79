#pragma once

// The one BMP writer: assetgen writes the game's pictures with it, and tests,
// benchmarks and the fuzzer's seeds their own files. 24-bit true colour or
// 8-bit with a palette, bottom-up rows as most files have them, rows padded to
// 4 bytes, 72 dots per inch.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

using PixelColorFn = std::function<ColorRef(std::int32_t x, std::int32_t y)>;

std::vector<std::uint8_t> EncodeBmp24(std::int32_t width, std::int32_t height,
                                      const PixelColorFn& colorAt);

// `indexAt` picks an entry of `palette` (at most 256 entries) for each pixel.
std::vector<std::uint8_t> EncodeBmp8(
    std::int32_t width, std::int32_t height, const std::vector<ColorRef>& palette,
    const std::function<std::uint8_t(std::int32_t, std::int32_t)>& indexAt);

// Writes the bytes, creating the file's folder first. False on failure.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kelvaro
