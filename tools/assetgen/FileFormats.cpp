/*
 * Turns finished data into file bytes. EncodeBmp hands each pixel of a Picture to the shared
 * 24-bit BMP writer. EncodeWave writes a 44-byte PCM WAVE header and then the samples, all
 * little-endian, into one growing vector.
 */
#include "tools/assetgen/FileFormats.h"

namespace kelvaro::assetgen {

namespace {

// WAVE files store their numbers little-endian.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Only the low 16 bits of v are written, low byte first.
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // The low half goes first, which keeps the 32-bit value little-endian.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    // Only the four characters are written; the string's terminating zero is skipped.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
    return EncodeBmp24(picture.width, picture.height, [&picture](std::int32_t x, std::int32_t y) {
        const Rgb c = picture.At(x, y);
        return kelvaro::Rgb(c.r, c.g, c.b);
    });
}

std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int channels,
                                     int sampleRate) {
    // Example: 1000 mono samples at 22050 Hz give dataBytes 2000, a RIFF size of 2036, a byte rate
    // of 44100, a blockAlign of 2 and a 2044-byte file.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own 8-byte tag and size field: 44 - 8 = 36 header
    // bytes plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint32_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps a negative sample's two's-complement bits, so -1 is written as FF FF.
    for (const std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace kelvaro::assetgen
