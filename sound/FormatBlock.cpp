/*
 * Owns a zero-filled block of HeadBytes plus extra bytes and reads little-endian fields from it.
 * Reads past the end give 0, and a failed allocation leaves the size 0.
 */
#include "sound/FormatBlock.h"

#include <new>

namespace kelvaro {

bool FormatBlock::Allocate(std::uint16_t extraBytes) {
    const std::size_t size = HeadBytes + extraBytes;
    bytes_.reset(new (std::nothrow) std::uint8_t[size]());
    size_ = bytes_ ? size : 0;
    return size_ != 0;
}

void FormatBlock::Free() {
    bytes_.reset();
    size_ = 0;
}

std::uint16_t FormatBlock::Word(std::size_t offset) const {
    if (size_ < offset + 2) return 0;
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::uint32_t FormatBlock::Long(std::size_t offset) const {
    return Word(offset) | static_cast<std::uint32_t>(Word(offset + 2)) << 16;
}

void FormatBlock::SetExtraSize(std::uint16_t extraBytes) {
    if (size_ < HeadBytes) return;
    // Bytes 16 and 17 hold the extra size, low byte first.
    bytes_[16] = static_cast<std::uint8_t>(extraBytes & 0xFF);
    bytes_[17] = static_cast<std::uint8_t>(extraBytes >> 8);
}

platform::SampleFormat FormatBlock::Samples() const {
    return {Tag(), Channels(), SamplesPerSecond(), BlockAlign(), BitsPerSample()};
}

}  // namespace kelvaro
