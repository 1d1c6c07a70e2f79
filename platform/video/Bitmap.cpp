/*
 * Loads BMP pictures through SDL into Bitmaps of 16-bit pixels and scales them by nearest pixel.
 * Both public loaders funnel into LoadFromStream. It first checks the declared size from the raw
 * headers, then lets SDL decode, converts the surface to 32-bit RGB and packs each pixel to 565,
 * and finally stretches it when the asked size differs. `out` is reset at the start, so any
 * failure leaves it empty.
 */
#include "platform/video/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace kelvaro {
namespace {

// Builds the value byte by byte, so the result does not depend on the host's byte order or on
// alignment.
std::int32_t ReadLittle32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

std::int32_t ReadLittle16(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) |
                                     (static_cast<std::uint32_t>(p[1]) << 8));
}

// Looks at the file and info headers only: is this a BMP whose declared size
// is one we are willing to decode? Keeps absurd sizes away from the decoder.
bool HeaderAcceptable(SDL_RWops* rw) {
    // 26 bytes cover the 14-byte file header plus the width and height fields of either info
    // header.
    std::uint8_t header[26] = {};
    const Sint64 start = SDL_RWtell(rw);
    const size_t got = SDL_RWread(rw, header, 1, sizeof header);
    // Rewinds to where the check began, so SDL's decoder reads the whole file from its start.
    SDL_RWseek(rw, start, RW_SEEK_SET);
    if (got < 18 || header[0] != 'B' || header[1] != 'M') return false;
    const std::int32_t infoSize = ReadLittle32(header + 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    // A 12-byte info header holds 16-bit sizes at offsets 18 and 20; a header of 40 bytes or more
    // holds 32-bit sizes at 18 and 22.
    if (infoSize == 12 && got >= 22) {  // the old core header: 16-bit sizes
        width = ReadLittle16(header + 18);
        height = ReadLittle16(header + 20);
    } else if (infoSize >= 40 && got >= 26) {
        width = ReadLittle32(header + 18);
        height = ReadLittle32(header + 22);
    } else {
        return false;
    }
    // A negative height marks top-down rows, so -480 is checked as 480; in 64 bits, negating the
    // smallest 32-bit value cannot overflow.
    if (height < 0) height = -height;  // top-down rows
    return width > 0 && height > 0 && width <= BitmapMaxSide && height <= BitmapMaxSide;
}

// Copies a decoded surface into a bitmap at its stored size.
bool FromSurface(SDL_Surface* decoded, Bitmap& out) {
    // RGB888 gives four bytes a pixel with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
    // 7, whatever layout the file had.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB888, 0);
    if (rgb == nullptr) return false;
    if (SDL_LockSurface(rgb) != 0) {
        SDL_FreeSurface(rgb);
        return false;
    }
    out.width = rgb->w;
    out.height = rgb->h;
    out.pixels.resize(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h));
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are found by pitch, since a row may hold more bytes than four times the width.
        const auto* row = reinterpret_cast<const std::uint8_t*>(rgb->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            std::uint32_t value;
            std::memcpy(&value, row + 4 * x, 4);
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb->w) +
                       static_cast<std::size_t>(x)] =
                PackRgb565(static_cast<std::uint8_t>(value >> 16),
                           static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value));
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return true;
}

// Decodes from an SDL stream (closing it) and scales to the asked size.
bool LoadFromStream(SDL_RWops* rw, std::int32_t width, std::int32_t height, Bitmap& out) {
    // Emptied first, so every false return leaves `out` empty.
    out = Bitmap{};
    if (rw == nullptr) return false;
    if (width < 0 || height < 0 || width > BitmapMaxSide || height > BitmapMaxSide ||
        !HeaderAcceptable(rw)) {
        SDL_RWclose(rw);
        return false;
    }
    // With the second argument 1, SDL closes the stream whether or not decoding works.
    SDL_Surface* decoded = SDL_LoadBMP_RW(rw, 1);
    if (decoded == nullptr) return false;
    Bitmap stored;
    const bool converted = FromSurface(decoded, stored);
    SDL_FreeSurface(decoded);
    if (!converted) return false;
    // A zero side keeps the stored one: asking 0 x 240 of a 320 x 200 picture gives 320 x 240.
    if (width == 0) width = stored.width;
    if (height == 0) height = stored.height;
    if (width == stored.width && height == stored.height) {
        out = std::move(stored);
        return true;
    }
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The width serves as the pitch because the rows of `out` are packed.
    StretchPixels(stored, ScreenRect{0, 0, stored.width, stored.height}, out.pixels.data(), width,
                  height, width);
    return true;
}

}  // namespace

std::string NormalizePath(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

void StretchPixels(const Bitmap& from, const ScreenRect& source, Pixel565* to, std::int32_t toWidth,
                   std::int32_t toHeight, std::int32_t toPitch) {
    const std::int64_t sw = source.Width();
    const std::int64_t sh = source.Height();
    for (std::int32_t y = 0; y < toHeight; ++y) {
        // Rounds down: with 200 source rows stretched onto 480, y = 479 gives 479 * 200 / 480 =
        // 199, the last row. The 64-bit sizes keep the product from overflowing.
        const auto sy = static_cast<std::int32_t>(source.top + (y * sh) / toHeight);
        Pixel565* row = to + static_cast<std::ptrdiff_t>(y) * toPitch;
        for (std::int32_t x = 0; x < toWidth; ++x) {
            const auto sx = static_cast<std::int32_t>(source.left + (x * sw) / toWidth);
            row[x] = from.At(sx, sy);
        }
    }
}

bool LoadBitmapFile(const char* path, std::int32_t width, std::int32_t height, Bitmap& out) {
    if (path == nullptr) {
        out = Bitmap{};
        return false;
    }
    const std::string native = NormalizePath(path);
    return LoadFromStream(SDL_RWFromFile(native.c_str(), "rb"), width, height, out);
}

bool LoadBitmapMemory(const void* data, std::size_t size, std::int32_t width, std::int32_t height,
                      Bitmap& out) {
    // The size is capped at INT32_MAX because SDL_RWFromConstMem takes an int size.
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        out = Bitmap{};
        return false;
    }
    return LoadFromStream(SDL_RWFromConstMem(data, static_cast<int>(size)), width, height, out);
}

}  // namespace kelvaro
