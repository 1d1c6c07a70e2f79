#pragma once

// The screen: a device that takes the display for one window, a primary
// surface that is what the user sees, a back buffer attached to it, and
// off-screen surfaces holding pictures. Every surface holds 16-bit RGB565
// pixels except the primary surface, which stands for the screen itself:
// a blit onto it shows the result (see Surface::BltFast).
//
// The calls follow the steps of taking a screen: CreateScreenDevice,
// QueryLevel, SetCooperativeLevel, SetDisplayMode, CreateSurface (primary with
// one back buffer), QueryLevel on the surface, GetAttachedSurface. Each answers
// a ScreenResult, and ScreenTestHooks.h can make any of them fail.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/Bitmap.h"
#include "platform/video/VideoTypes.h"

namespace kelvaro {

class Presenter;
class ScreenDevice;
class Surface;
using ScreenDevicePtr = std::shared_ptr<ScreenDevice>;
using SurfacePtr = std::shared_ptr<Surface>;

// Interface levels: the display device asks for these.
inline constexpr int ScreenDeviceLevel = 2;
inline constexpr int SurfaceLevel = 3;

// SetCooperativeLevel flags.
inline constexpr std::uint32_t CooperativeExclusive = 1u << 0;
inline constexpr std::uint32_t CooperativeFullscreen = 1u << 1;

// Which SurfaceDesc fields are meaningful.
inline constexpr std::uint32_t SurfaceDescCaps = 1u << 0;
inline constexpr std::uint32_t SurfaceDescHeight = 1u << 1;
inline constexpr std::uint32_t SurfaceDescWidth = 1u << 2;
inline constexpr std::uint32_t SurfaceDescBackBufferCount = 1u << 3;

// Surface capabilities.
inline constexpr std::uint32_t SurfaceCapsPrimary = 1u << 0;
inline constexpr std::uint32_t SurfaceCapsFlip = 1u << 1;
inline constexpr std::uint32_t SurfaceCapsComplex = 1u << 2;
inline constexpr std::uint32_t SurfaceCapsBackBuffer = 1u << 3;
inline constexpr std::uint32_t SurfaceCapsOffscreen = 1u << 4;
inline constexpr std::uint32_t SurfaceCapsSystemMemory = 1u << 5;

// BltFast flags.
inline constexpr std::uint32_t BltFastNoColorKey = 0;
inline constexpr std::uint32_t BltFastSrcColorKey = 1u << 0;

// SetColorKey flags.
inline constexpr std::uint32_t ColorKeySrcBlt = 1u << 0;

struct SurfaceDesc {
    std::uint32_t flags = 0;  // SurfaceDesc* bits
    std::uint32_t caps = 0;   // SurfaceCaps* bits
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t backBufferCount = 0;
};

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

// Creates the screen device (starts the video system). Step one of taking
// the screen; nothing is shown yet.
ScreenResult CreateScreenDevice(ScreenDevicePtr& out);

// Frame pacing for presents: on (the default), a present waits for the
// display (vertical sync where the renderer has it, otherwise the next 60 Hz
// tick), so a running game does not spin a processor core. Benchmarks turn it
// off to measure drawing alone.
void SetScreenFramePacing(bool enabled);
bool ScreenFramePacing();

class ScreenDevice : public std::enable_shared_from_this<ScreenDevice> {
  public:
    ~ScreenDevice();
    ScreenDevice(const ScreenDevice&) = delete;
    ScreenDevice& operator=(const ScreenDevice&) = delete;

    // Hands out the same device at `level` when it offers it: levels up to
    // ScreenDeviceLevel need a video library recent enough for everything
    // this layer uses. ScreenErrNoInterface otherwise.
    ScreenResult QueryLevel(int level, ScreenDevicePtr& out);

    // Takes the display for `window`: opens a renderer on it and, with
    // CooperativeFullscreen, makes the window cover the whole desktop.
    // CooperativeFullscreen needs CooperativeExclusive.
    ScreenResult SetCooperativeLevel(WindowHandle window, std::uint32_t flags);

    // Sets the picture size the screen shows: width x height, scaled to the
    // whole window with its aspect kept. Only 16 bits per pixel exist;
    // refreshRate 0 means the display's own. Needs SetCooperativeLevel first.
    ScreenResult SetDisplayMode(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel,
                                std::int32_t refreshRate, std::uint32_t flags);

    // A primary surface (caps Primary | Flip | Complex, back-buffer count 1;
    // needs the display mode) or an off-screen surface (caps Offscreen,
    // optionally SystemMemory, with width and height).
    ScreenResult CreateSurface(const SurfaceDesc& desc, SurfacePtr& out);

  private:
    friend ScreenResult CreateScreenDevice(ScreenDevicePtr& out);
    ScreenDevice() = default;

    ScreenResult CreatePrimary(const SurfaceDesc& desc, SurfacePtr& out);
    ScreenResult CreateOffscreen(const SurfaceDesc& desc, SurfacePtr& out);

    std::shared_ptr<Presenter> presenter_;  // set by SetCooperativeLevel
    bool modeSet_ = false;
};

class Surface : public std::enable_shared_from_this<Surface> {
  public:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool IsPrimary() const { return kind_ == Kind::Primary; }
    bool IsLost() const { return lost_; }

    // Width, height and caps.
    ScreenResult GetSurfaceDesc(SurfaceDesc& out) const;

    // The same surface at `level` (up to SurfaceLevel).
    ScreenResult QueryLevel(int level, SurfacePtr& out);

    // The back buffer of a primary surface (caps SurfaceCapsBackBuffer).
    ScreenResult GetAttachedSurface(std::uint32_t caps, SurfacePtr& out);

    // Copies `sourceRect` of `source` (all of it when null) to (x, y) of this
    // surface, leaving out the source's colour-keyed pixels with
    // BltFastSrcColorKey. No clipping: a rectangle that does not lie wholly
    // inside both surfaces is refused with ScreenErrInvalidRect and nothing is
    // drawn. A lost surface on either side gives ScreenErrSurfaceLost.
    // Onto the primary surface the copy goes to the screen and is shown at
    // once, paced as SetScreenFramePacing says.
    ScreenResult BltFast(std::int32_t x, std::int32_t y, const SurfacePtr& source,
                         const ScreenRect* sourceRect, std::uint32_t flags);

    ScreenResult SetColorKey(std::uint32_t flags, const ColorKey& key);

    // Direct access to the pixels (not for the primary surface). `rect` null
    // locks the whole surface. flags are unused and must be 0.
    ScreenResult Lock(const ScreenRect* rect, std::uint32_t flags, LockedSurface& out);
    ScreenResult Unlock();

    // One pixel as a colour, and a colour written as the nearest pixel value.
    // The pixel value of a colour is PackRgb565 of it.
    ScreenResult ReadPixel(std::int32_t x, std::int32_t y, ColorRef& out) const;
    ScreenResult WritePixel(std::int32_t x, std::int32_t y, ColorRef color);

    // Copies `source` of `bitmap` onto the whole surface, scaled to fit.
    ScreenResult StretchBitmap(const Bitmap& bitmap, const ScreenRect& source);

    // Makes a lost surface usable again; its pixels are then black. A primary
    // surface gets its screen back (ScreenErrNoExclusiveMode once its window
    // is gone). Does nothing to a surface that is not lost.
    ScreenResult Restore();

  private:
    enum class Kind { Primary, BackBuffer, Offscreen };

    friend class ScreenDevice;
    friend class Presenter;
    Surface(Kind kind, std::int32_t width, std::int32_t height);

    ScreenResult CheckUsable() const;
    ScreenResult CheckPixel(std::int32_t x, std::int32_t y) const;
    ScreenResult PresentFrom(std::int32_t x, std::int32_t y, const Surface& source,
                             const ScreenRect& rect);
    void CopyRect(std::int32_t x, std::int32_t y, const Surface& source, const ScreenRect& rect,
                  bool keyed);

    Kind kind_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Pixel565> pixels_;          // empty for the primary surface
    std::shared_ptr<Presenter> presenter_;  // the screen, for the primary surface
    SurfacePtr backBuffer_;                 // attached to the primary surface
    bool lost_ = false;
    bool locked_ = false;
    bool keyed_ = false;
    ColorKey key_;
};

}  // namespace kelvaro
