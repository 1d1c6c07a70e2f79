#pragma once

// Writes small BMP files for tests, benchmarks and the fuzzer's seeds: 24-bit
// true colour or 8-bit with a palette, bottom-up rows as most files have them.

#include <cstdint>
#include <functional>
#include <string>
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

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kelvaro
