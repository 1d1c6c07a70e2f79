#pragma once

// The screen behind a front surface in the browser build: the page's canvas.
// Stands where the desktop's presenter header stands, so the shared surface
// code (Surface.cpp) builds unchanged against it.
//
// A frame that brings nothing new is left out: the canvas keeps showing it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/Screen.h"

namespace kelvaro {

class Presenter {
  public:
    static PlatformResult Open(WindowHandle window, std::shared_ptr<Presenter>& out);
    Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    PlatformResult SetMode(std::int32_t width, std::int32_t height);
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    void Track(const SurfacePtr&, const SurfacePtr&) {}

    // Puts `width` x `height` pixels at (x, y) of the picture and shows it on
    // the canvas, unless the canvas shows it already.
    PlatformResult Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                        std::int32_t pitchPixels, std::int32_t width, std::int32_t height);
    // A canvas is never taken away.
    PlatformResult Restore() { return PlatformOk; }

  private:
    bool KeepPixels(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                    std::int32_t pitchPixels, std::int32_t width, std::int32_t height);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<Pixel565> shown_;     // the picture on the canvas
    std::vector<std::uint8_t> rgba_;  // the same as RGBA bytes, handed to the canvas
    bool drawn_ = false;              // the canvas shows shown_
};

}  // namespace kelvaro
