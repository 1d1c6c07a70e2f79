#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvaro::assetgen {

// One opaque 8-bit-per-channel colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour as the 16-bit display holds it: the game compares colour keys
// at this precision, so two colours with the same value here are the same.
constexpr std::uint16_t ToRgb565(Rgb c) {
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

inline std::uint8_t ClampByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Linear blend: t = 0 gives a, t = 1 gives b.
inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
            ClampByte(a.b + (b.b - a.b) * t)};
}

// Scales the brightness: factor below 1 darkens, above 1 lightens.
inline Rgb Shade(Rgb c, double factor) {
    return {ClampByte(c.r * factor), ClampByte(c.g * factor), ClampByte(c.b * factor)};
}

}  // namespace kelvaro::assetgen
