#pragma once

// Plain value types shared by the screen, picture and window parts of the
// platform layer: result codes, colours, rectangles. Nothing here touches SDL,
// so game code may include it freely.

#include <cstdint>

namespace kelvaro {

// The program's window, as handed out by CreateAppWindow (Window.h).
struct WindowObject;
using WindowHandle = WindowObject*;

// Result of a screen call: 0 for success, a negative code naming the failure.
using ScreenResult = std::int32_t;

inline constexpr ScreenResult ScreenOk = 0;
inline constexpr ScreenResult ScreenErrFailed = -1001;           // the library refused
inline constexpr ScreenResult ScreenErrNoInterface = -1002;      // interface level not offered
inline constexpr ScreenResult ScreenErrInvalidParams = -1003;    // bad argument
inline constexpr ScreenResult ScreenErrInvalidRect = -1004;      // rectangle outside a surface
inline constexpr ScreenResult ScreenErrUnsupportedMode = -1005;  // display mode not available
inline constexpr ScreenResult ScreenErrOutOfMemory = -1006;
inline constexpr ScreenResult ScreenErrSurfaceLost = -1007;      // needs Restore
inline constexpr ScreenResult ScreenErrWasStillDrawing = -1008;  // busy, try again
inline constexpr ScreenResult ScreenErrSurfaceBusy = -1009;      // locked
inline constexpr ScreenResult ScreenErrNotLocked = -1010;
inline constexpr ScreenResult ScreenErrNoExclusiveMode = -1011;  // no window / mode taken yet
inline constexpr ScreenResult ScreenErrNoVideo = -1012;          // video system unavailable
inline constexpr ScreenResult ScreenErrUnsupported = -1013;      // not possible on this surface
inline constexpr ScreenResult ScreenErrNotFound = -1014;         // no such attached surface

constexpr bool ScreenSucceeded(ScreenResult result) {
    return result >= 0;
}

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
