/*
 * Decodes xwd screen dumps into 0xRRGGBB pixels, writes such images as PNG through cairo, and
 * counts differing pixels in a rectangle. ReadXwd reads the big-endian header words, checks the
 * format and that the stated sizes fit the byte buffer, then assembles each pixel from the file's
 * byte order and scales each colour channel, found through its mask, to 8 bits. The checks run
 * before any pixel is read, so pixel reads stay inside the buffer.
 */
#include "XwdImage.h"

#include <cairo.h>

#include <algorithm>
#include <array>

namespace kelvaro::screenshot {
namespace {

// Header fields, each a 32-bit big-endian word, in the order of the file.
enum HeaderField {
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    ColorCount,
    // The header is 25 words long; only the first 20 are named, so FieldCount * 4 = 100 bytes is
    // the smallest header.
    FieldCount = 25,  // the window geometry fields follow; not needed
};

constexpr std::uint32_t XwdVersion = 7;
constexpr std::uint32_t ZPixmap = 2;
constexpr std::uint32_t TrueColor = 4;
constexpr std::uint32_t DirectColor = 5;
// Each colour-map entry after the header takes 12 bytes.
constexpr std::int64_t ColorEntrySize = 12;
// Caps each side so the pixel count and offsets stay well inside 64-bit arithmetic.
constexpr int MaxSide = 16384;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// One pixel of `bytesPerPixel` bytes in the file's byte order.
std::uint32_t PixelValue(const std::uint8_t* p, int bytesPerPixel, bool mostSignificantFirst) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytesPerPixel; ++i) {
        // Example: bytes 0x12 0x34 with least significant first give 0x3412.
        const int index = mostSignificantFirst ? i : bytesPerPixel - 1 - i;
        value = (value << 8) | p[index];
    }
    return value;
}

// The channel under `mask`, widened or narrowed to 8 bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    int bits = 0;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1u) != 0) ++bits;
    const std::uint32_t channel = (value & mask) >> shift;
    // Channels of 8 bits or more keep their top 8 bits.
    if (bits >= 8) return channel >> (bits - 8);
    const std::uint32_t full = (1u << bits) - 1;  // scaled so that full stays full
    // Example: a 5-bit channel of 31 gives (31*255+15)/31 = 255, and 16 gives (4080+15)/31 = 132.
    return (channel * 255 + full / 2) / full;
}

}  // namespace

bool ReadXwd(const std::vector<std::uint8_t>& bytes, RgbImage& out, std::string& error) {
    // Clearing the image first leaves it empty on every failed return.
    out = RgbImage{};
    if (bytes.size() < FieldCount * 4) {
        error = "too short for an xwd header";
        return false;
    }
    std::array<std::uint32_t, FieldCount> h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = BigEndian32(bytes.data() + 4 * i);
    // Computed before the checks because the bytes-per-pixel range test uses it.
    const int bytesPerPixel = static_cast<int>(h[BitsPerPixel] / 8);
    if (h[FileVersion] != XwdVersion || h[PixmapFormat] != ZPixmap) {
        error = "not a version 7 ZPixmap dump";
        return false;
    }
    if ((h[VisualClass] != TrueColor && h[VisualClass] != DirectColor) ||
        h[BitsPerPixel] % 8 != 0 || bytesPerPixel < 2 || bytesPerPixel > 4) {
        error = "not a true-colour dump of 16, 24 or 32 bits a pixel";
        return false;
    }
    const auto width = static_cast<std::int64_t>(h[PixmapWidth]);
    const auto height = static_cast<std::int64_t>(h[PixmapHeight]);
    const auto pitch = static_cast<std::int64_t>(h[BytesPerLine]);
    // Pixel data follows the header (which also holds the window name) and the colour entries;
    // example: header 104 and 256 entries give 104 + 3072 = 3176.
    const auto dataStart = static_cast<std::int64_t>(h[HeaderSize]) +
                           static_cast<std::int64_t>(h[ColorCount]) * ColorEntrySize;
    // Done in 64 bits, so pitch * height cannot wrap before the comparison with the buffer size.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        pitch < width * bytesPerPixel || h[HeaderSize] < FieldCount * 4 ||
        dataStart + pitch * height > static_cast<std::int64_t>(bytes.size())) {
        error = "the sizes in the header do not fit the file";
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<std::size_t>(width * height));
    // In X, a nonzero byte order means most significant byte first.
    const bool mostSignificantFirst = h[ByteOrder] != 0;
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint8_t* row = bytes.data() + dataStart + y * pitch;
        for (std::int64_t x = 0; x < width; ++x) {
            const std::uint32_t value =
                PixelValue(row + x * bytesPerPixel, bytesPerPixel, mostSignificantFirst);
            out.pixels[static_cast<std::size_t>(y * width + x)] =
                (Channel(value, h[RedMask]) << 16) | (Channel(value, h[GreenMask]) << 8) |
                Channel(value, h[BlueMask]);
        }
    }
    return true;
}

bool WritePng(const RgbImage& image, const std::string& path) {
    // RGB24 stores one 32-bit word per pixel with the top byte unused, matching the 0xRRGGBB
    // layout of RgbImage.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    // Flush before writing the surface's memory directly and mark it dirty afterwards, as cairo
    // requires.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows advance by cairo's stride, which may exceed width * 4.
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) row[x] = image.At(x, y);
    }
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

int CountChangedPixels(const RgbImage& a, const RgbImage& b, int left, int top, int right,
                       int bottom) {
    // Images of different sizes give -1.
    if (a.width != b.width || a.height != b.height) return -1;
    // The rectangle is clipped to the image; a rectangle outside it, or with right <= left, counts
    // 0.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, a.width);
    bottom = std::min(bottom, a.height);
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) changed += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
    return changed;
}

}  // namespace kelvaro::screenshot
