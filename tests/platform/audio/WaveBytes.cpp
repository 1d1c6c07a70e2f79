/*
 * Writes integers low byte first to build RIFF images for the audio tests. Chunk wraps a body in
 * an id and a size, Riff puts a form type and chunks inside a "RIFF" chunk, and PcmWave joins a
 * format chunk and a data chunk into a whole WAVE file. WriteBytes puts an image on disk for tests
 * that open files by path.
 */
#include "WaveBytes.h"

#include <fstream>

namespace kelvaro::test {

void PutWord(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLong(Bytes& out, std::uint32_t value) {
    PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

Bytes PcmFields(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                std::uint16_t bitsPerSample) {
    // Bytes per frame: for example, 2 channels of 16 bits give 4, and the next field then holds
    // rate*4 bytes per second, 176400 at 44100.
    const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    Bytes out;
    PutWord(out, tag);
    PutWord(out, channels);
    PutLong(out, rate);
    PutLong(out, rate * blockAlign);
    PutWord(out, blockAlign);
    PutWord(out, bitsPerSample);
    return out;
}

Bytes Chunk(const std::string& id, const Bytes& body, std::optional<std::uint32_t> claimedSize) {
    Bytes out(id.begin(), id.end());
    // claimedSize lets a test write a size that differs from the body, to make broken files.
    PutLong(out, claimedSize.value_or(static_cast<std::uint32_t>(body.size())));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte keeps the next chunk at an even offset and is not counted in the size written
    // above.
    if (body.size() % 2 == 1) out.push_back(0);
    return out;
}

Bytes Riff(const std::string& formType, const std::vector<Bytes>& chunks) {
    Bytes body(formType.begin(), formType.end());
    for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    // The RIFF size covers the form type and every child chunk, pad bytes included.
    return Chunk("RIFF", body);
}

Bytes PcmWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample,
              const Bytes& data) {
    return Riff("WAVE",
                {Chunk("fmt ", PcmFields(1, channels, rate, bitsPerSample)), Chunk("data", data)});
}

Bytes Samples16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    // Casting to unsigned keeps the two's-complement bits, so -1 is written as bytes FF FF.
    for (std::int16_t sample : samples) PutWord(out, static_cast<std::uint16_t>(sample));
    return out;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    // Creates the parent directories first so the stream can open a path in a new folder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvaro::test
