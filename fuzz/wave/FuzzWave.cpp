// Feeds arbitrary bytes to the WAVE reader as a file: whole loads, reads in
// pieces, and the conversion a loaded effect would go through.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/PlatformResult.h"
#include "platform/audio/SampleConvert.h"
#include "sound/WaveFile.h"

namespace {

using kelvaro::PlatformOk;
using kelvaro::WaveFile;

constexpr kelvaro::platform::SampleFormat kDeviceFormat{kelvaro::platform::FormatTagPcm, 2, 22050,
                                                        4, 16};

void Check(bool holds) {
    if (!holds) std::abort();
}

void LoadWhole(const std::uint8_t* bytes, std::size_t size) {
    WaveFile reader;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t count = 0;
    if (reader.LoadAllMemory(bytes, size, data, count) != PlatformOk) {
        Check(count == 0);
        return;
    }
    Check(count <= size);
    Check(reader.format.Size() == kelvaro::FormatBlock::HeadBytes + reader.format.ExtraSize());
    // The conversion a sound buffer makes of the loaded samples, within the
    // same limits the device sets.
    const auto format = reader.format.Samples();
    if (kelvaro::platform::IsConvertible(format) &&
        kelvaro::platform::ConvertedSampleCount(format, count, kDeviceFormat) <=
            kelvaro::platform::MaxConvertedSamples) {
        std::vector<std::int16_t> samples;
        kelvaro::platform::ConvertSamples(format, {data.get(), count}, kDeviceFormat, samples);
    }
}

void ReadInPieces(const std::uint8_t* bytes, std::size_t size) {
    WaveFile reader;
    if (reader.OpenMemory(bytes, size) != PlatformOk) return;
    std::uint8_t piece[97];
    std::uint64_t total = 0;
    std::uint32_t got = 0;
    while (reader.Read(sizeof piece, piece, got) == PlatformOk && got > 0) total += got;
    Check(total <= size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    LoadWhole(bytes, size);
    ReadInPieces(bytes, size);
    return 0;
}
