#pragma once

// Pictures read from BMP files, already in the screen's 16-bit format and at
// the size they were asked for. A Bitmap is what a loaded picture file becomes
// before it is copied into a surface.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Pixel565> pixels;  // row by row, top row first, width pixels a row

    bool Empty() const { return pixels.empty(); }
    Pixel565 At(std::int32_t x, std::int32_t y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Largest width or height a picture file may declare; larger files are refused
// before anything is decoded, so a damaged header cannot ask for gigabytes.
inline constexpr std::int32_t BitmapMaxSide = 4096;

// Reads a BMP file and scales it (nearest pixel) to width x height whatever
// size it is stored at; a width or height of 0 keeps the stored one. Backslashes
// in the path are read as folder separators. False, with `out` empty, when the
// file is missing, unreadable, or not a picture.
bool LoadBitmapFile(const char* path, std::int32_t width, std::int32_t height, Bitmap& out);

// The same from BMP bytes in memory.
bool LoadBitmapMemory(const void* data, std::size_t size, std::int32_t width, std::int32_t height,
                      Bitmap& out);

// Nearest-pixel scaling of the rectangle `source` of `from` onto the whole of
// `to`, which keeps its size. The rectangle must lie inside `from`.
void StretchPixels(const Bitmap& from, const ScreenRect& source, Pixel565* to, std::int32_t toWidth,
                   std::int32_t toHeight, std::int32_t toPitch);

// The path with every backslash turned into a slash.
std::string NormalizePath(std::string_view path);

}  // namespace kelvaro
