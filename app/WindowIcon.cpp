#include "app/WindowIcon.h"

namespace kelvaro {
namespace {

std::uint8_t OverBlack(unsigned char channel, unsigned char alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Bitmap WindowIcon(const unsigned char* rgba, int width, int height) {
    Bitmap icon;
    icon.width = width;
    icon.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    icon.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = rgba + 4 * i;
        icon.pixels[i] =
            PackRgb565(OverBlack(p[0], p[3]), OverBlack(p[1], p[3]), OverBlack(p[2], p[3]));
    }
    return icon;
}

}  // namespace kelvaro
