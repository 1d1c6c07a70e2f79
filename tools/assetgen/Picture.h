#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/assetgen/Colour.h"

namespace kelvaro::assetgen {

// A finished picture: opaque pixels, row by row from the top, and the key
// colour that marks its transparent pixels (none for opaque pictures).
struct Picture {
    int width = 0;
    int height = 0;
    std::optional<Rgb> key;
    std::vector<Rgb> pixels;

    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool IsKey(int x, int y) const { return key && ToRgb565(At(x, y)) == ToRgb565(*key); }
};

// Turns a drawn ARGB surface into a picture. With a key, coverage is
// thresholded: a pixel less than half covered becomes the key colour, any
// other takes its own colour at full strength, so no edge blends into the
// key. A visible colour that the 16-bit display would confuse with the key
// is moved just far enough away from it. Without a key the surface is laid
// over black.
Picture CapturePicture(cairo_surface_t* surface, std::optional<Rgb> key);

// A copy of the picture as an ARGB surface, its key pixels transparent.
cairo_surface_t* PictureToSurface(const Picture& picture);

}  // namespace kelvaro::assetgen
