/*
 * Builds the list of SDL video drivers the game may start on. Each driver SDL reports is kept
 * unless it is a headless one, or is wayland with neither Wayland variable set. The kept names are
 * joined with commas in SDL's own listing order.
 */
#include "platform/video/VideoDrivers.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace kelvaro {
namespace {

// An empty value counts as not set, the same as a missing variable.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// SDL's headless drivers: no picture leaves the process ("evdev" is the
// dummy driver that reads input devices).
bool Headless(const char* driver) {
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

bool CanReachCompositor(const char* driver) {
    return std::strcmp(driver, "wayland") != 0 || EnvironmentSet("WAYLAND_DISPLAY") ||
           EnvironmentSet("XDG_RUNTIME_DIR");
}

}  // namespace

bool UserChoseVideoDriver() {
    return EnvironmentSet("SDL_VIDEODRIVER");
}

std::string VisibleVideoDrivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        // For example, SDL listing x11, wayland, offscreen with no Wayland variable set gives
        // "x11".
        if (driver == nullptr || Headless(driver) || !CanReachCompositor(driver)) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    return drivers;
}

}  // namespace kelvaro
