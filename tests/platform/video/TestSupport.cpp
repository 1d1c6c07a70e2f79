/*
 * Helpers shared by the video tests: a temporary working folder, test windows, an event recording,
 * and pixel access to surfaces. HandleAll copies each event it polls into one process-wide vector
 * before giving it the window's default handling, so RecordedOf can later filter that history by
 * kind. ResetPlatform drains the queue without recording and then clears the history, so each test
 * should call it first to count only its own events. The pixel helpers lock the surface, walk it
 * row by row using the pitch, and unlock it again.
 */
#include "TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/video/testing/ScreenTestHooks.h"

namespace kelvaro::test {
namespace {

// The locked surface's row `y`.
const Pixel565* Row(const LockedSurface& locked, int y) {
    // Rows are pitch bytes apart, and the pitch may exceed width times pixel size, so the offset
    // is added to a byte pointer before the cast; row 2 with pitch 1280 starts 2560 bytes in.
    return reinterpret_cast<const Pixel565*>(static_cast<const std::uint8_t*>(locked.bits) +
                                             static_cast<std::ptrdiff_t>(y) * locked.pitch);
}

}  // namespace

TempFolder::TempFolder() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern goes in as a mutable buffer;
    // after a failure the unrewritten pattern is still kept as the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-gfx-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Return to the folder that was current before Enter (if Enter ran) before removing; errors
    // from removal are collected and ignored, so the destructor never throws for them.
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Enter() {
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

std::vector<Event>& Recorded() {
    // A function-local static: it outlives single tests and is emptied only by ResetPlatform.
    static std::vector<Event> recorded;
    return recorded;
}

std::vector<Event> RecordedOf(EventKind kind) {
    std::vector<Event> matching;
    for (const Event& event : Recorded()) {
        if (event.kind == kind) matching.push_back(event);
    }
    return matching;
}

WindowHandle CreateTestWindow(bool doubleClicks) {
    const DesktopSize desktop = GetDesktopSize();
    WindowOptions options;
    options.title = "Kelvaro test";
    options.width = desktop.width;
    options.height = desktop.height;
    options.borderless = true;
    options.fullscreen = true;
    options.doubleClicks = doubleClicks;
    return CreateWindow(options);
}

std::vector<Event> HandleAll() {
    std::vector<Event> taken;
    Event event;
    while (PollEvent(event)) {
        taken.push_back(event);
        Recorded().push_back(event);
        HandleWindowDefaults(event);
    }
    return taken;
}

std::optional<Event> WaitForTick() {
    Event event;
    for (int i = 0; i < 100; ++i) {
        WaitForEvent();
        while (PollEvent(event)) {
            if (event.kind == EventKind::Timer) return event;
        }
    }
    return std::nullopt;
}

void ResetPlatform() {
    Event event;
    // The loop body is empty: queued events are thrown away unrecorded and get no default
    // handling.
    while (PollEvent(event)) {
    }
    Recorded().clear();
    ScreenClearFailures();
}

Pixel565 PixelAt(const SurfacePtr& surface, int x, int y) {
    LockedSurface locked;
    if (surface->Lock(nullptr, locked) != PlatformOk) {
        ADD_FAILURE() << "cannot lock the surface";
        return 0;
    }
    const Pixel565 value = Row(locked, y)[x];
    surface->Unlock();
    return value;
}

void FillSurface(const SurfacePtr& surface, Pixel565 value) {
    LockedSurface locked;
    ASSERT_EQ(surface->Lock(nullptr, locked), PlatformOk);
    for (int y = 0; y < locked.height; ++y) {
        // Row hands back a const pointer; the cast is used here because the surface is locked, and
        // every row is filled with the value.
        auto* row = const_cast<Pixel565*>(Row(locked, y));
        std::fill(row, row + locked.width, value);
    }
    surface->Unlock();
}

std::vector<Pixel565> Snapshot(const SurfacePtr& surface) {
    LockedSurface locked;
    std::vector<Pixel565> pixels;
    if (surface->Lock(nullptr, locked) != PlatformOk) return pixels;
    for (int y = 0; y < locked.height; ++y) {
        pixels.insert(pixels.end(), Row(locked, y), Row(locked, y) + locked.width);
    }
    surface->Unlock();
    return pixels;
}

std::uint32_t NewestWindowId() {
    std::uint32_t newest = 0;
    for (std::uint32_t id = 1; id < 1000; ++id) {
        if (SDL_GetWindowFromID(id) != nullptr) newest = id;
    }
    return newest;
}

}  // namespace kelvaro::test
