#pragma once

// The screen: the program's window taken over by a renderer that shows a
// picture of a fixed size, scaled to the whole window with its aspect kept.
// Every frame is drawn into the screen's back buffer; a blit onto its front
// surface shows the result (see Surface::Blit). Pictures live in off-screen
// surfaces. Every surface holds 16-bit RGB565 pixels except the front
// surface, which stands for the screen itself.
//
// A failing call answers a PlatformResult other than PlatformOk; when opening the
// screen fails, ScreenFailureReason() says why in words a player can read.
// The test hooks of platform/video/testing can make any step fail.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/Bitmap.h"
#include "platform/video/VideoTypes.h"

namespace kelvaro {

class Presenter;
class Screen;
class Surface;
using ScreenPtr = std::shared_ptr<Screen>;
using SurfacePtr = std::shared_ptr<Surface>;

// The oldest SDL release the screen works with: it switches vertical sync and
// picks texture scale modes, which came with 2.0.18.
inline constexpr int MinimumSdlMajor = 2;
inline constexpr int MinimumSdlMinor = 0;
inline constexpr int MinimumSdlPatch = 18;

// Whether a blit leaves out the source's colour-keyed pixels.
enum class BlitKey { Ignore, Use };

// Source pixels whose value lies in low..high are left out by a keyed blit.
struct ColorKey {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
};

// What Lock hands out: `bits` points at the top-left pixel of the locked
// rectangle, rows are `pitch` bytes apart.
struct LockedSurface {
    void* bits = nullptr;
    std::int32_t pitch = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitCount = 16;
};

// Takes the display for `window`: starts the video system, checks that the
// SDL library is recent enough, opens a renderer on the window and makes it
// cover the whole desktop, sets the picture size to width x height, and makes
// the front surface with its back buffer. `out` is only set on success; on a
// failure ScreenFailureReason() tells which step failed and why.
PlatformResult OpenScreen(WindowHandle window, std::int32_t width, std::int32_t height,
                          ScreenPtr& out);

// A screen without a window, for programs and tests that only load and draw
// pictures: it makes off-screen surfaces and shows nothing.
PlatformResult OpenOffscreenScreen(ScreenPtr& out);

// Why the last OpenScreen failed: the step that failed and the video
// system's own reason, as one line of plain English.
std::string ScreenFailureReason();

// Frame pacing for presents: on (the default), a present waits for the
// display (vertical sync where the renderer has it, otherwise the next 60 Hz
// tick), so a running game does not spin a processor core. Benchmarks turn it
// off to measure drawing alone.
void SetScreenFramePacing(bool enabled);

class Screen {
  public:
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // What the user sees, and the buffer every frame is drawn into; both null
    // for an off-screen screen.
    const SurfacePtr& Front() const { return front_; }
    const SurfacePtr& BackBuffer() const { return backBuffer_; }

    // An off-screen surface of width x height pixels (1 to BitmapMaxSide
    // each), black.
    PlatformResult CreateSurface(std::int32_t width, std::int32_t height, SurfacePtr& out);

  private:
    friend PlatformResult OpenScreen(WindowHandle, std::int32_t, std::int32_t, ScreenPtr&);
    friend PlatformResult OpenOffscreenScreen(ScreenPtr& out);
    Screen() = default;

    PlatformResult TakeWindow(WindowHandle window);
    PlatformResult SetPictureSize(std::int32_t width, std::int32_t height);
    PlatformResult CreateFrontAndBack();

    std::shared_ptr<Presenter> presenter_;  // null for an off-screen screen
    SurfacePtr front_;
    SurfacePtr backBuffer_;
};

class Surface {
  public:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool IsFront() const { return kind_ == Kind::Front; }
    bool IsLost() const { return lost_; }

    // Copies `sourceRect` of `source` (all of it when null) to (x, y) of this
    // surface, leaving out the source's colour-keyed pixels with
    // BlitKey::Use. No clipping: a rectangle that does not lie wholly inside
    // both surfaces is refused with PlatformError::OutsideSurface and nothing is
    // drawn. A lost surface on either side gives PlatformError::SurfaceLost.
    // Onto the front surface the copy goes to the screen and is shown at
    // once, paced as SetScreenFramePacing says.
    PlatformResult Blit(std::int32_t x, std::int32_t y, const SurfacePtr& source,
                        const ScreenRect* sourceRect, BlitKey key);

    // The colour key that keyed blits from this surface leave out.
    PlatformResult SetColorKey(const ColorKey& key);

    // Direct access to the pixels (not for the front surface). `rect` null
    // locks the whole surface.
    PlatformResult Lock(const ScreenRect* rect, LockedSurface& out);
    PlatformResult Unlock();

    // One pixel as a colour, and a colour written as the nearest pixel value.
    // The pixel value of a colour is PackRgb565 of it.
    PlatformResult ReadPixel(std::int32_t x, std::int32_t y, ColorRef& out) const;
    PlatformResult WritePixel(std::int32_t x, std::int32_t y, ColorRef color);

    // Copies `source` of `bitmap` onto the whole surface, scaled to fit.
    PlatformResult StretchBitmap(const Bitmap& bitmap, const ScreenRect& source);

    // Makes a lost surface usable again; its pixels are then black. The front
    // surface gets its screen back (PlatformError::NoScreen once its window
    // is gone). Does nothing to a surface that is not lost.
    PlatformResult Restore();

  private:
    enum class Kind { Front, BackBuffer, Offscreen };

    friend class Screen;
    friend class Presenter;
    Surface(Kind kind, std::int32_t width, std::int32_t height);

    PlatformResult CheckUsable() const;
    PlatformResult CheckPixel(std::int32_t x, std::int32_t y) const;
    PlatformResult PresentFrom(std::int32_t x, std::int32_t y, const Surface& source,
                               const ScreenRect& rect);
    void CopyRect(std::int32_t x, std::int32_t y, const Surface& source, const ScreenRect& rect,
                  bool keyed);

    Kind kind_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Pixel565> pixels_;          // empty for the front surface
    std::shared_ptr<Presenter> presenter_;  // the screen, for the front surface
    bool lost_ = false;
    bool locked_ = false;
    bool keyed_ = false;
    ColorKey key_;
};

}  // namespace kelvaro
