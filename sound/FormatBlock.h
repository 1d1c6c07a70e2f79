#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioTypes.h"

namespace kelvaro {

// The sample format copied out of a WAVE file's "fmt " chunk, as one block
// in the file's own little-endian layout: the 16 bytes of PCM fields (format
// tag, channels, samples per second, average bytes per second, block
// alignment, bits per sample), a 16-bit count of extra bytes, then those
// extra bytes. 18 bytes for PCM, 18 + extra otherwise; empty when no format
// has been read.
class FormatBlock {
  public:
    static constexpr std::size_t PcmFieldBytes = 16;
    static constexpr std::size_t HeadBytes = 18;

    // Makes room for the head and `extraBytes` more, all zero; false (and
    // empty) when memory is short.
    bool Allocate(std::uint16_t extraBytes);
    void Free();

    bool IsEmpty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    std::uint8_t* Bytes() { return bytes_.get(); }
    const std::uint8_t* Bytes() const { return bytes_.get(); }

    std::uint16_t Tag() const { return Word(0); }
    std::uint16_t Channels() const { return Word(2); }
    std::uint32_t SamplesPerSecond() const { return Long(4); }
    std::uint16_t BlockAlign() const { return Word(12); }
    std::uint16_t BitsPerSample() const { return Word(14); }
    std::uint16_t ExtraSize() const { return Word(16); }
    void SetExtraSize(std::uint16_t extraBytes);

    // The sample layout the sound layer plays.
    platform::SampleFormat Samples() const;

  private:
    // Little-endian fields of the head; 0 while the block is empty.
    std::uint16_t Word(std::size_t offset) const;
    std::uint32_t Long(std::size_t offset) const;

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace kelvaro
