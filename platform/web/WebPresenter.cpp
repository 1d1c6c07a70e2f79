/*
 * Keeps a 16-bit copy of the picture the canvas shows and, on each Show, copies the given
 * rectangle into it. Only when some row of it differs, or nothing has been drawn since SetMode, is
 * the whole picture widened to RGBA and handed to the page's canvas object. SetMode must come
 * before Show: it sizes both buffers and clears drawn_. Skipped frames and uploads are counted in
 * the shared screen frame counters.
 */
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

#include "platform/video/Presenter.h"
#include "platform/video/ScreenFaults.h"

namespace kelvaro {
namespace {

// HEAPU8.subarray is a view over the module's memory, width * height * 4 bytes from rgba.
EM_JS(void, kelvaro_canvas_show, (const std::uint8_t* rgba, int width, int height), {
    Module.kelvaroCanvas.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, kelvaro_canvas_size, (int width, int height),
      { Module.kelvaroCanvas.setSize(width, height); });

}  // namespace

// Fails only for a null window; the presenter stays 0 x 0 until SetMode.
PlatformResult Presenter::Open(WindowHandle window, std::shared_ptr<Presenter>& out) {
    if (window == nullptr) return PlatformError::InvalidArgument;
    out = std::make_shared<Presenter>();
    return PlatformOk;
}

PlatformResult Presenter::SetMode(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    shown_.assign(pixels, 0);
    // Every byte starts at 255, so each alpha byte stays opaque, because Show rewrites only the
    // three colour bytes of each pixel.
    rgba_.assign(pixels * 4, 255);
    // Makes the next Show draw even when its pixels match the zeroed shown_.
    drawn_ = false;
    kelvaro_canvas_size(width, height);
    return PlatformOk;
}

bool Presenter::KeepPixels(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                           std::int32_t pitchPixels, std::int32_t width, std::int32_t height) {
    bool changed = false;
    for (std::int32_t row = 0; row < height; ++row) {
        const Pixel565* from = pixels + static_cast<std::ptrdiff_t>(row) * pitchPixels;
        Pixel565* to = shown_.data() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Pixel565);
        // A matching row is not copied; changed reports whether any row differed.
        if (std::memcmp(to, from, bytes) == 0) continue;
        std::memcpy(to, from, bytes);
        changed = true;
    }
    return changed;
}

PlatformResult Presenter::Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                               std::int32_t pitchPixels, std::int32_t width, std::int32_t height) {
    // Show checks the bounds KeepPixels relies on.
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_)
        return PlatformError::OutsideSurface;
    if (!KeepPixels(x, y, pixels, pitchPixels, width, height) && drawn_) {
        ++ScreenFrameCounter().skips;
        return PlatformOk;
    }
    // Each 16-bit pixel widens to 8 bits a channel by repeating its high bits.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const ColorRef color = UnpackRgb565(shown_[i]);
        rgba_[i * 4] = RedOf(color);
        rgba_[i * 4 + 1] = GreenOf(color);
        rgba_[i * 4 + 2] = BlueOf(color);
    }
    // The whole picture goes to the canvas, not just the changed rectangle.
    kelvaro_canvas_show(rgba_.data(), width_, height_);
    drawn_ = true;
    ++ScreenFrameCounter().uploads;
    ++ScreenFrameCounter().presents;
    return PlatformOk;
}

}  // namespace kelvaro
