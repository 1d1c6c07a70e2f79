/*
 * Parses the BMP and RIFF WAVE files the asset generator writes, directly from their bytes, so
 * tests do not depend on the generator's own code. Each reader loads the whole file through
 * ReadBytes, checks the header fields it relies on and returns either the decoded values or
 * nothing, with a short reason in `error`.
 */
#include "tests/tools/assetgen/AssetReaders.h"

#include <fstream>
#include <iterator>

namespace kelvaro::assettest {

namespace {

// Little-endian: the byte at `at` is the low half. Callers keep at + 1 inside b.
std::uint32_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Two 16-bit halves, low first; the bytes 0x10 0x27 0x00 0x00 give 10000.
    return Get16(b, at) | (Get16(b, at + 2) << 16);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    // Checks the length first, so the four-byte compare stays inside the vector.
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields an empty vector, which the readers then reject at their
    // header checks.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<BmpImage> ReadBmp(const std::filesystem::path& file, std::string& error) {
    const std::vector<std::uint8_t> b = ReadBytes(file);
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        error = "no BMP file header";
        return std::nullopt;
    }
    // The size at offset 2 must equal the file's length exactly.
    if (Get32(b, 2) != b.size()) {
        error = "file size field disagrees with the file";
        return std::nullopt;
    }
    const std::uint32_t offset = Get32(b, 10);
    const auto width = static_cast<std::int32_t>(Get32(b, 18));
    const auto height = static_cast<std::int32_t>(Get32(b, 22));
    // Info header size at 14, planes at 26, bits per pixel at 28, compression at 30.
    if (Get32(b, 14) < 40 || Get16(b, 26) != 1 || Get16(b, 28) != 24 || Get32(b, 30) != 0) {
        error = "not a 24-bit uncompressed BMP";
        return std::nullopt;
    }
    // A negative height marks a top-down file, which is refused here.
    if (width <= 0 || height <= 0) {
        error = "not a bottom-up picture of positive size";
        return std::nullopt;
    }
    // Each row is padded to four bytes: width 25 needs 75 bytes, and (75 + 3) & ~3 gives 76.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (offset + rowBytes * static_cast<std::size_t>(height) > b.size()) {
        error = "pixel rows run past the end of the file";
        return std::nullopt;
    }
    BmpImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so picture row 0 is the file's last row.
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            // Each pixel is stored blue, green, red and is reversed into the colour's field order.
            image.pixels[static_cast<std::size_t>(y * width + x)] = {b[at + 2], b[at + 1], b[at]};
        }
    }
    return image;
}

std::optional<WaveInfo> ReadWave(const std::filesystem::path& file, std::string& error) {
    const std::vector<std::uint8_t> b = ReadBytes(file);
    if (!TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
        error = "no RIFF WAVE header";
        return std::nullopt;
    }
    // The RIFF size counts the bytes after its own field, so adding 8 must give the file's length.
    if (Get32(b, 4) + 8 != b.size()) {
        error = "RIFF size disagrees with the file";
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFormat = false;
    bool haveData = false;
    // Chunks start after the 12-byte RIFF header; each begins with an 8-byte tag and size.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Get32(b, at + 4);
        if (at + 8 + size > b.size()) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        // A format chunk shorter than 16 bytes is skipped, not refused; offsets 8 to 22 are tag,
        // channels, rate, byte rate, block align and bits.
        if (TagAt(b, at, "fmt ") && size >= 16) {
            info.formatTag = static_cast<int>(Get16(b, at + 8));
            info.channels = static_cast<int>(Get16(b, at + 10));
            info.sampleRate = static_cast<int>(Get32(b, at + 12));
            info.byteRate = Get32(b, at + 16);
            info.blockAlign = static_cast<int>(Get16(b, at + 20));
            info.bitsPerSample = static_cast<int>(Get16(b, at + 22));
            haveFormat = true;
        } else if (TagAt(b, at, "data")) {
            // A later data chunk overwrites an earlier one's size.
            info.dataBytes = size;
            haveData = true;
        }
        // Odd sizes are followed by a pad byte: a 5-byte chunk advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = "no fmt or no data chunk";
        return std::nullopt;
    }
    return info;
}

}  // namespace kelvaro::assettest
