#pragma once

// Plain value types shared by the screen, picture and window parts of the
// platform layer: colours, rectangles, the window handle. Nothing here touches SDL,
// so game code may include it freely.

#include <cstdint>

#include "platform/PlatformResult.h"

namespace kelvaro {

// The program's window, as handed out by CreateWindow (Window.h).
struct WindowObject;
using WindowHandle = WindowObject*;

// A colour as 0x00BBGGRR: red in the low byte.
using ColorRef = std::uint32_t;

inline constexpr ColorRef ColorInvalid = 0xFFFFFFFFu;

constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}
constexpr std::uint8_t RedOf(ColorRef c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GreenOf(ColorRef c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(ColorRef c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

// Every surface holds 16-bit pixels: 5 bits red, 6 green, 5 blue. A colour
// keeps its high bits; a pixel widens back by repeating its high bits, so that
// widening then narrowing gives the same pixel again.
using Pixel565 = std::uint16_t;

constexpr Pixel565 PackRgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Pixel565>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr Pixel565 PackRgb565(ColorRef c) {
    return PackRgb565(RedOf(c), GreenOf(c), BlueOf(c));
}

constexpr ColorRef UnpackRgb565(Pixel565 p) {
    const unsigned r5 = (p >> 11) & 31u;
    const unsigned g6 = (p >> 5) & 63u;
    const unsigned b5 = p & 31u;
    return Rgb(static_cast<std::uint8_t>((r5 << 3) | (r5 >> 2)),
               static_cast<std::uint8_t>((g6 << 2) | (g6 >> 4)),
               static_cast<std::uint8_t>((b5 << 3) | (b5 >> 2)));
}

// A rectangle of pixels, right and bottom exclusive.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace kelvaro
