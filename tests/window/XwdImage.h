#pragma once

// Screenshots as X's window dump tool writes them (xwd), read into plain
// 24-bit RGB pixels, and written out as PNG. Only the true-colour ZPixmap
// dumps that an X server of our time gives are read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::screenshot {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row from the top

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads an xwd dump; false, with the reason in `error`, for anything else.
bool ReadXwd(const std::vector<std::uint8_t>& bytes, RgbImage& out, std::string& error);

// Writes the image as a PNG file; false on failure.
bool WritePng(const RgbImage& image, const std::string& path);

// The pixels of the rectangle [left, right) x [top, bottom) that differ
// between two images of the same size.
int CountChangedPixels(const RgbImage& a, const RgbImage& b, int left, int top, int right,
                       int bottom);

}  // namespace kelvaro::screenshot
