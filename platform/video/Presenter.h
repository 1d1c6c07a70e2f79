#pragma once

// The screen behind a front surface: an SDL renderer on the program's
// window and a streaming texture of the picture size. Inside the layer only.
//
// A running game hands over a whole frame every pass of its loop, most of
// them the same picture as before. The presenter keeps a copy of what it
// last put on the screen and leaves out the upload, the scaled copy and the
// present when a frame brings nothing new and nothing asks for a repaint
// (the window exposed, resized or switched to or from full screen, the
// renderer reset, the first frame); it still waits for the display's tick,
// so the loop does not spin.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/Screen.h"

namespace kelvaro {

// Waits after each frame so that frames follow the display: vertical sync
// when the renderer has it and it really blocks, otherwise the next 60 Hz tick.
class FramePacer {
  public:
    void AfterPresent(SDL_Window* window, bool vsyncReported);
    // A frame that was left out: nothing blocked, so the tick paces it.
    void AfterSkip();

  private:
    void WaitForTick(std::uint64_t now);

    std::uint64_t nextTick_ = 0;
    std::uint64_t lastPresent_ = 0;  // 0: the previous frame was not presented
};

class Presenter {
  public:
    static PlatformResult Open(WindowHandle window, std::shared_ptr<Presenter>& out);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    PlatformResult SetMode(std::int32_t width, std::int32_t height);
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // Remembers the surfaces to mark lost on a reset.
    void Track(const SurfacePtr& front, const SurfacePtr& backBuffer);

    // Puts `width` x `height` pixels at (x, y) of the screen picture and shows
    // the picture, unless it is what the screen already shows.
    PlatformResult Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                        std::int32_t pitchPixels, std::int32_t width, std::int32_t height);

    // The texture back after a device reset; fails once the window is gone.
    PlatformResult Restore();

    // Every live presenter: mark its surfaces lost; forget a window that is
    // about to be destroyed; follow a change of the pacing switch; show the
    // picture again on the next frame even if it has not changed.
    static void ResetAll(bool deviceReset);
    static void ForgetWindow(SDL_Window* window);
    static void ApplyPacingAll();
    static void RequestRepaint(SDL_Window* window);
    // Shows the last picture again at once wherever a repaint is pending and
    // the texture still holds it: a window uncovered while the game draws no
    // frames (it does not while inactive) must not stay blank. The next frame
    // of the same picture is then left out.
    static void ShowPendingRepaints();

  private:
    explicit Presenter(WindowHandle window, SDL_Window* native);
    void MarkLost();
    void DropRenderer();
    PlatformResult CreateTexture();
    bool KeepPixels(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                    std::int32_t pitchPixels, std::int32_t width, std::int32_t height);
    PlatformResult Upload(const SDL_Rect& area);
    void FollowOutputSize();
    void DropSharpStep();
    bool Draw();

    WindowHandle handle_;
    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The picture enlarged by a whole factor, for the smooth rest of the way;
    // null at a whole factor, below the picture's size, or where it failed.
    SDL_Texture* sharp_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool textureGone_ = false;
    // The picture as it was last put on the texture, width_ x height_.
    std::vector<Pixel565> shown_;
    bool textureStale_ = true;    // the texture does not hold shown_ (new or failed upload)
    bool repaintPending_ = true;  // the window must be drawn again whatever the pixels
    int outputWidth_ = 0;         // the renderer's output size the scale mode was chosen for
    int outputHeight_ = 0;
    std::weak_ptr<Surface> front_;
    std::weak_ptr<Surface> backBuffer_;
    FramePacer pacer_;
};

}  // namespace kelvaro
