// BMP decoding for the browser build, under the SDL names the shared picture
// loader uses: uncompressed files (BI_RGB, or BI_BITFIELDS with the usual
// 32-bit masks) of 1, 4, 8, 24 or 32 bits a pixel, rows bottom-up or top-down,
// into 0x00RRGGBB pixels.

#include <cstring>
#include <memory>

#include "SDL.h"

namespace {

constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;

// Reads `size` bytes at `at` as a little-endian unsigned number, last byte first: bytes 36 00 00
// 00 give 54. Callers must already have checked that those bytes exist.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// What ReadLayout finds in the headers; height is kept positive, with topDown recording a negative
// height in the file.
struct BmpLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t dataOffset = 0;
    std::size_t paletteOffset = 0;
    int paletteEntry = 4;  // bytes a palette entry: 3 in the old core header
    std::uint32_t paletteSize = 0;
};

bool ReadLayout(const std::vector<std::uint8_t>& bytes, BmpLayout& layout) {
    // 26 bytes cover the core header's fields; the longer header is read only when 54 bytes are
    // there.
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    layout.dataOffset = Little(bytes, 10, 4);
    const std::uint32_t infoSize = Little(bytes, 14, 4);
    std::uint32_t compression = CompressionNone;
    if (infoSize == 12) {
        layout.width = static_cast<std::int16_t>(Little(bytes, 18, 2));
        layout.height = static_cast<std::int16_t>(Little(bytes, 20, 2));
        layout.bits = static_cast<int>(Little(bytes, 24, 2));
        layout.paletteEntry = 3;
    } else if (infoSize >= 40 && bytes.size() >= 54) {
        layout.width = static_cast<std::int32_t>(Little(bytes, 18, 4));
        layout.height = static_cast<std::int32_t>(Little(bytes, 22, 4));
        layout.bits = static_cast<int>(Little(bytes, 28, 2));
        compression = Little(bytes, 30, 4);
        layout.paletteSize = Little(bytes, 46, 4);
    } else {
        return false;
    }
    // The palette follows the 14-byte file header and the info header: after a 40-byte header it
    // starts at 54.
    layout.paletteOffset = 14 + infoSize;
    // For example, a height of -32 gives height 32 with topDown set.
    if (layout.height < 0) {
        layout.topDown = true;
        layout.height = -layout.height;
    }
    // Bit fields are accepted only at 32 bits; their masks are never read, and the bytes are taken
    // as blue, green, red.
    const bool plain = compression == CompressionNone ||
                       (compression == CompressionBitFields && layout.bits == 32);
    // A palette size of 0 means a full one: 2 entries at 1 bit, 256 at 8.
    if (layout.bits <= 8 && layout.paletteSize == 0) layout.paletteSize = 1u << layout.bits;
    return plain && layout.width > 0 && layout.height > 0 &&
           (layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 24 ||
            layout.bits == 32);
}

// The colour of pixel x of a row starting at `row`.
std::uint32_t PixelAt(const std::vector<std::uint8_t>& bytes, const BmpLayout& layout,
                      std::size_t row, std::int32_t x) {
    // Pixels of 24 and 32 bits are stored blue, green, red; the fourth byte of a 32-bit pixel is
    // ignored.
    if (layout.bits >= 24) {
        const std::size_t at = row + static_cast<std::size_t>(x) * (layout.bits / 8);
        return (std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 1]} << 8) |
               bytes[at];
    }
    // Packed indices hold the leftmost pixel in the high bits: at 4 bits, x = 3 is bit 12, so byte
    // 1 with shift 8 - 4 - 4 = 0, its low nibble.
    const std::size_t bit = static_cast<std::size_t>(x) * layout.bits;
    const unsigned shift = 8 - layout.bits - (bit % 8);
    const unsigned index = (bytes[row + bit / 8] >> shift) & ((1u << layout.bits) - 1);
    // An index past the palette, or an entry past the end of the data, gives black instead of a
    // read out of range.
    if (index >= layout.paletteSize) return 0;
    const std::size_t entry = layout.paletteOffset + index * layout.paletteEntry;
    if (entry + 3 > bytes.size()) return 0;
    return (std::uint32_t{bytes[entry + 2]} << 16) | (std::uint32_t{bytes[entry + 1]} << 8) |
           bytes[entry];
}

// Reads the stream to its end in 4096-byte chunks; a read that returns 0 bytes ends it.
std::vector<std::uint8_t> ReadAll(SDL_RWops* stream) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (std::size_t got; (got = SDL_RWread(stream, chunk, 1, sizeof chunk)) > 0;) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

}  // namespace

// Returns a surface whose pixels live in its own storage, one value per pixel, rows top-down
// whatever the file's order. Returns null on a null stream, an unaccepted header or short pixel
// data. The stream is closed before decoding when closeStream asks, so a failed decode has closed
// it too.
SDL_Surface* SDL_LoadBMP_RW(SDL_RWops* stream, int closeStream) {
    if (stream == nullptr) return nullptr;
    const std::vector<std::uint8_t> bytes = ReadAll(stream);
    if (closeStream != 0) SDL_RWclose(stream);
    BmpLayout layout;
    if (!ReadLayout(bytes, layout)) return nullptr;
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    const std::size_t rowBytes =
        ((static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32) * 4;
    // Checks that the whole pixel area lies in the data, so the row reads in PixelAt need no
    // bounds check of their own.
    if (layout.dataOffset + rowBytes * static_cast<std::size_t>(layout.height) > bytes.size()) {
        return nullptr;
    }
    auto surface = std::make_unique<SDL_Surface>();
    surface->w = layout.width;
    surface->h = layout.height;
    surface->pitch = layout.width * 4;
    surface->storage.resize(static_cast<std::size_t>(layout.width) * layout.height);
    for (std::int32_t y = 0; y < layout.height; ++y) {
        // Bottom-up files store the last row first: in a 10-row file, surface row 0 is stored row
        // 9.
        const std::int32_t stored = layout.topDown ? y : layout.height - 1 - y;
        const std::size_t row = layout.dataOffset + rowBytes * static_cast<std::size_t>(stored);
        for (std::int32_t x = 0; x < layout.width; ++x) {
            surface->storage[static_cast<std::size_t>(y) * layout.width + x] =
                PixelAt(bytes, layout, row, x);
        }
    }
    surface->pixels = surface->storage.data();
    return surface.release();
}

// Only RGB888 is answered, with a plain copy, because decoded surfaces already hold 0x00RRGGBB
// pixels; any other format gives null.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* surface, Uint32 format, Uint32) {
    if (surface == nullptr || format != SDL_PIXELFORMAT_RGB888) return nullptr;
    auto copy = std::make_unique<SDL_Surface>(*surface);
    // The member-wise copy leaves pixels pointing into the source surface, so it is pointed at the
    // copy's own storage.
    copy->pixels = copy->storage.data();
    return copy.release();
}
