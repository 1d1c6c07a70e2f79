#pragma once

// Small, independent readers for the files the asset generator writes, so
// the tests check the bytes on disk rather than the generator's own idea of
// them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Colour.h"

namespace kelvaro::assettest {

// Pixels compare as the generator's colours; the 16-bit reduction is the
// display's, shared with the game.
using Colour = assetgen::Rgb;
using assetgen::ToRgb565;

// A decoded 24-bit uncompressed BMP, rows from the top.
struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a BMP; nothing when the file is not a well-formed 24-bit
// uncompressed one. `error` says what was wrong.
std::optional<BmpImage> ReadBmp(const std::filesystem::path& file, std::string& error);

struct WaveInfo {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t dataBytes = 0;
};

// Reads the RIFF WAVE header and finds the data chunk; nothing when the
// chunks are missing or run past the end of the file.
std::optional<WaveInfo> ReadWave(const std::filesystem::path& file, std::string& error);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

}  // namespace kelvaro::assettest
