#pragma once

// The screen behind a primary surface: an SDL renderer on the program's
// window and a streaming texture of the picture size. Inside the layer only.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/video/Screen.h"

namespace kelvaro {

// Waits after each present so that frames follow the display: vertical sync
// when the renderer has it and it really blocks, otherwise the next 60 Hz tick.
class FramePacer {
  public:
    void AfterPresent(SDL_Window* window, bool vsyncReported);

  private:
    std::uint64_t nextTick_ = 0;
    std::uint64_t lastPresent_ = 0;
};

class Presenter {
  public:
    static ScreenResult Open(WindowHandle window, std::shared_ptr<Presenter>& out);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    ScreenResult SetMode(std::int32_t width, std::int32_t height);
    bool HasMode() const { return width_ > 0; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // Remembers the surfaces to mark lost on a reset.
    void Track(const SurfacePtr& primary, const SurfacePtr& backBuffer);

    // Puts `rect`-sized pixels at (x, y) of the screen picture and shows it.
    ScreenResult Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                      std::int32_t pitchPixels, std::int32_t width, std::int32_t height);

    // The texture back after a device reset; fails once the window is gone.
    ScreenResult Restore();

    // Every live presenter: mark its surfaces lost; forget a window that is
    // about to be destroyed; follow a change of the pacing switch.
    static void ResetAll(bool deviceReset);
    static void ForgetWindow(SDL_Window* window);
    static void ApplyPacingAll();

  private:
    explicit Presenter(WindowHandle window, SDL_Window* native);
    void MarkLost();
    void DropRenderer();
    ScreenResult CreateTexture();

    WindowHandle handle_;
    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool textureGone_ = false;
    std::weak_ptr<Surface> primary_;
    std::weak_ptr<Surface> backBuffer_;
    FramePacer pacer_;
};

}  // namespace kelvaro
