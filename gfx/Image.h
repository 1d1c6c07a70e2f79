#pragma once

// One picture: a BMP file scaled on loading to a fixed size, held in an
// off-screen surface, drawn by a fast blit that places its hot spot at the
// given point and leaves out its transparent colour. A picture that failed to
// load is empty and draws nothing.

#include <cstddef>
#include <cstdint>

#include "gfx/AssetTable.h"
#include "platform/video/Bitmap.h"
#include "platform/video/Screen.h"

namespace kelvaro {

class Image {
  public:
    // Loads `fileName` into a surface of `screen`; a failure, or no screen
    // (one that could not be opened), leaves the image empty.
    Image(const ScreenPtr& screen, const char* fileName, std::int32_t imageWidth,
          std::int32_t imageHeight, std::int32_t imageHotX, std::int32_t imageHotY,
          ColorRef imageColorKey);
    // The same from BMP bytes in memory.
    Image(const ScreenPtr& screen, const void* bytes, std::size_t size, std::int32_t imageWidth,
          std::int32_t imageHeight, std::int32_t imageHotX, std::int32_t imageHotY,
          ColorRef imageColorKey);

    // True when the surface was made.
    bool Load(const ScreenPtr& screen, const char* fileName, std::int32_t loadWidth,
              std::int32_t loadHeight);
    bool LoadFromMemory(const ScreenPtr& screen, const void* bytes, std::size_t size,
                        std::int32_t loadWidth, std::int32_t loadHeight);

    // Draws into `target` with the hot spot at (x, y), clipped at every edge
    // of the target. False when none of it lies on the target.
    bool Blit(const SurfacePtr& target, std::int32_t x, std::int32_t y) const;

    // Copies bitmap rectangle (x, y, dx, dy) onto the whole surface; dx or dy
    // 0 stands for the bitmap's width or height. PlatformError::SystemRefused without a
    // bitmap or a surface.
    static PlatformResult CopyBitmap(const SurfacePtr& target, const Bitmap* bitmap, std::int32_t x,
                                     std::int32_t y, std::int32_t dx, std::int32_t dy);
    // The surface's own pixel value for a colour, found by writing the colour
    // into the first pixel and reading it back; ColorInvalid when the surface
    // cannot be locked.
    static std::uint32_t MatchColor(const SurfacePtr& target, ColorRef color);
    // Gives the surface colorKey as its transparent colour.
    PlatformResult ApplyColorKey(const SurfacePtr& target) const;

    bool IsEmpty() const { return surface == nullptr; }
    const SurfacePtr& GetSurface() const { return surface; }
    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }
    std::int32_t GetHotX() const { return hotX; }
    std::int32_t GetHotY() const { return hotY; }
    ColorRef GetColorKey() const { return colorKey; }

  private:
    bool LoadFromBitmap(const ScreenPtr& screen, const Bitmap& bitmap);

    SurfacePtr surface;  // null when loading failed
    std::int32_t width;
    std::int32_t height;
    std::int32_t hotX;
    std::int32_t hotY;
    ColorRef colorKey;
};

}  // namespace kelvaro
