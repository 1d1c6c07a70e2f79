// Pictures from arbitrary bytes: decoding, scaling, colour keying and
// drawing must never crash or read outside their buffers, whatever the file
// claims. Seeds in corpus/.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gfx/Image.h"
#include "platform/video/Screen.h"

namespace {

using kelvaro::ScreenPtr;
using kelvaro::SurfacePtr;

struct Target {
    ScreenPtr screen;
    SurfacePtr surface;
};

// One screen (no window: off-screen surfaces only) and one surface
// to draw into, made once.
const Target& GetTarget() {
    static const Target target = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Target made;
        if (kelvaro::OpenOffscreenScreen(made.screen) != kelvaro::PlatformOk) std::abort();
        if (made.screen->CreateSurface(64, 64, made.surface) != kelvaro::PlatformOk) std::abort();
        return made;
    }();
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Target& target = GetTarget();
    // A piece-sized picture scaled up or down, and a small odd-sized one, each
    // keyed and drawn at the edge of the target (top clipping included).
    struct Ask {
        std::int32_t width, height, hotX, hotY, x, y;
    };
    for (const Ask ask : {Ask{40, 45, 20, 22, 20, 10}, Ask{7, 3, 0, 0, 57, 61}}) {
        kelvaro::Image image(target.screen, data, size, ask.width, ask.height, ask.hotX, ask.hotY,
                             kelvaro::KeyRed);
        image.Blit(target.surface, ask.x, ask.y);
    }
    return 0;
}
