/*
 * Builds BMP files in memory and writes them out. Headers lays down the 14-byte file header and
 * the 40-byte info header, little-endian through Put16 and Put32. Each encoder then appends its
 * palette, if any, and the pixel rows from the bottom row up, each padded with zeros to RowBytes.
 * WriteFileBytes puts the finished bytes on disk.
 */
#include "gfx/BmpWriter.h"

#include <fstream>

namespace kelvaro {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// File header and 40-byte info header for a picture of `bits` per pixel.
std::vector<std::uint8_t> Headers(std::int32_t width, std::int32_t height, int bits,
                                  std::uint32_t paletteEntries, std::uint32_t pixelBytes) {
    // Pixels start after both headers and the palette's 4 bytes per entry: 256 entries give 14 +
    // 40 + 1024 = 1078.
    const std::uint32_t offset = 14 + 40 + 4 * paletteEntries;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom-up.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // no compression
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, paletteEntries);
    Put32(out, 0);
    return out;
}

std::uint32_t RowBytes(std::int32_t width, int bits) {
    // Rounds the bits of a row up to whole 32-bit words: width 5 at 24 bits gives (120 + 31) / 32
    // = 4 words, which is 16 bytes, so 15 bytes of pixels and 1 of padding.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) + 31) / 32) * 4;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(std::int32_t width, std::int32_t height,
                                      const PixelColorFn& colorAt) {
    const std::uint32_t rowBytes = RowBytes(width, 24);
    std::vector<std::uint8_t> out = Headers(width, height, 24, 0, rowBytes * height);
    for (std::int32_t y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (std::int32_t x = 0; x < width; ++x) {
            const ColorRef c = colorAt(x, y);
            out.push_back(BlueOf(c));
            out.push_back(GreenOf(c));
            out.push_back(RedOf(c));
        }
        // Grows the row to its padded length with zero bytes; the pixels written never exceed
        // rowBytes, so this only pads.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp8(
    std::int32_t width, std::int32_t height, const std::vector<ColorRef>& palette,
    const std::function<std::uint8_t(std::int32_t, std::int32_t)>& indexAt) {
    const std::uint32_t rowBytes = RowBytes(width, 8);
    const auto entries = static_cast<std::uint32_t>(palette.size());
    std::vector<std::uint8_t> out = Headers(width, height, 8, entries, rowBytes * height);
    for (const ColorRef c : palette) {
        out.push_back(BlueOf(c));
        out.push_back(GreenOf(c));
        out.push_back(RedOf(c));
        out.push_back(0);
    }
    for (std::int32_t y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (std::int32_t x = 0; x < width; ++x) out.push_back(indexAt(x, y));
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // The error-code form keeps a failed folder creation from throwing; the result then comes only
    // from the stream's state after the write.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace kelvaro
