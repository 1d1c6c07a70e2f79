/*
 * Converts between cairo ARGB32 image surfaces and Picture, a plain grid of opaque colours with an
 * optional key colour standing for transparency. CapturePicture reads the premultiplied pixels row
 * by row. When there is a key, it thresholds coverage and keeps visible colours off the key's
 * 16-bit value. PictureToSurface writes the reverse: key pixels become fully transparent and every
 * other pixel becomes opaque.
 */
#include "tools/assetgen/Picture.h"

#include <algorithm>

namespace kelvaro::assetgen {

namespace {

// Moves a colour off the key's 16-bit value by lowering the key's own
// channel, which is at its maximum in every colour that collides.
Rgb AvoidKey(Rgb c, Rgb key) {
    // A colour that already differs from the key in 16 bits comes back unchanged.
    if (ToRgb565(c) != ToRgb565(key)) return c;
    if (key.r == 255) c.r = 240;
    if (key.g == 255) c.g = 240;
    if (key.b == 255) c.b = 240;
    return c;
}

std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    // Undoes premultiplication with rounding and clamps the result to 255. For example, channel
    // 100 at alpha 200 gives (25500 + 100) / 200 = 128. alpha must be non-zero; the only caller
    // passes alpha of 128 or more.
    return static_cast<std::uint8_t>(
        std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Picture CapturePicture(cairo_surface_t* surface, std::optional<Rgb> key) {
    // Flushing makes any pending drawing present in the surface's memory before that memory is
    // read directly.
    cairo_surface_flush(surface);
    Picture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    picture.key = key;
    picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stride bytes apart, and stride can exceed width times four, so each row is
        // addressed from the stride. Each pixel is a native-endian 32-bit word with alpha in the
        // top byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            const std::uint32_t r = (argb >> 16) & 0xFF;
            const std::uint32_t g = (argb >> 8) & 0xFF;
            const std::uint32_t b = argb & 0xFF;
            Rgb c;
            if (!key) {
                // Premultiplied channels are already the colour over black.
                c = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                     static_cast<std::uint8_t>(b)};
            } else if (a < 128) {
                // A pixel under half covered becomes the key. A pixel at half coverage or more is
                // unpremultiplied to full strength and moved off the key.
                c = *key;
            } else {
                c = AvoidKey({Unpremultiply(r, a), Unpremultiply(g, a), Unpremultiply(b, a)}, *key);
            }
            picture.pixels.push_back(c);
        }
    }
    return picture;
}

cairo_surface_t* PictureToSurface(const Picture& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    // Flushing before writing the memory directly, and marking it dirty afterwards, keeps cairo's
    // view of the surface in step with the raw writes.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = picture.At(x, y);
            // Every pixel whose colour matches the key in 16 bits becomes transparent, not only
            // pixels that equal the key exactly.
            row[x] = picture.IsKey(x, y) ? 0u
                                         : 0xFF000000u | (std::uint32_t{c.r} << 16) |
                                               (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(surface);
    // The caller owns the returned surface and releases it with cairo_surface_destroy.
    return surface;
}

}  // namespace kelvaro::assetgen
