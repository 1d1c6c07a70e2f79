#include "gfx/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kelvaro {

Image::Image(const ScreenPtr& screen, const char* fileName, std::int32_t imageWidth,
             std::int32_t imageHeight, std::int32_t imageHotX, std::int32_t imageHotY,
             ColorRef imageColorKey)
    : width(imageWidth),
      height(imageHeight),
      hotX(imageHotX),
      hotY(imageHotY),
      colorKey(imageColorKey) {
    Load(screen, fileName, width, height);
}

Image::Image(const ScreenPtr& screen, const void* bytes, std::size_t size, std::int32_t imageWidth,
             std::int32_t imageHeight, std::int32_t imageHotX, std::int32_t imageHotY,
             ColorRef imageColorKey)
    : width(imageWidth),
      height(imageHeight),
      hotX(imageHotX),
      hotY(imageHotY),
      colorKey(imageColorKey) {
    LoadFromMemory(screen, bytes, size, width, height);
}

bool Image::Load(const ScreenPtr& screen, const char* fileName, std::int32_t loadWidth,
                 std::int32_t loadHeight) {
    surface = nullptr;
    Bitmap bitmap;
    if (!LoadBitmapFile(fileName, loadWidth, loadHeight, bitmap)) return false;
    return LoadFromBitmap(screen, bitmap);
}

bool Image::LoadFromMemory(const ScreenPtr& screen, const void* bytes, std::size_t size,
                           std::int32_t loadWidth, std::int32_t loadHeight) {
    surface = nullptr;
    Bitmap bitmap;
    if (!LoadBitmapMemory(bytes, size, loadWidth, loadHeight, bitmap)) return false;
    return LoadFromBitmap(screen, bitmap);
}

bool Image::LoadFromBitmap(const ScreenPtr& screen, const Bitmap& bitmap) {
    // A display device whose screen could not be opened makes no surfaces.
    if (screen == nullptr) return false;
    if (screen->CreateSurface(bitmap.width, bitmap.height, surface) != PlatformOk) return false;
    CopyBitmap(surface, &bitmap, 0, 0, 0, 0);
    if (colorKey != NoColorKey) ApplyColorKey(surface);
    return true;
}

bool Image::Blit(const SurfacePtr& target, std::int32_t x, std::int32_t y) const {
    if (surface == nullptr || target == nullptr) return false;
    // 64-bit corners: a position near the ends of the int range must not wrap.
    const std::int64_t left = static_cast<std::int64_t>(x) - hotX;
    const std::int64_t top = static_cast<std::int64_t>(y) - hotY;
    // Clipped at every edge of the target: the part of the picture that lies
    // on it is drawn, so the pointer shows right up to the screen's corners.
    const std::int64_t clipLeft = std::max<std::int64_t>(left, 0);
    const std::int64_t clipTop = std::max<std::int64_t>(top, 0);
    const std::int64_t clipRight = std::min<std::int64_t>(left + width, target->Width());
    const std::int64_t clipBottom = std::min<std::int64_t>(top + height, target->Height());
    if (clipLeft >= clipRight || clipTop >= clipBottom) return false;  // wholly off the target
    const ScreenRect source{
        static_cast<std::int32_t>(clipLeft - left), static_cast<std::int32_t>(clipTop - top),
        static_cast<std::int32_t>(clipRight - left), static_cast<std::int32_t>(clipBottom - top)};
    const BlitKey key = colorKey != NoColorKey ? BlitKey::Use : BlitKey::Ignore;
    return target->Blit(static_cast<std::int32_t>(clipLeft), static_cast<std::int32_t>(clipTop),
                        surface, &source, key) == PlatformOk;
}

PlatformResult Image::CopyBitmap(const SurfacePtr& target, const Bitmap* bitmap, std::int32_t x,
                                 std::int32_t y, std::int32_t dx, std::int32_t dy) {
    if (bitmap == nullptr || target == nullptr) return PlatformError::SystemRefused;
    target->Restore();
    if (dx == 0) dx = bitmap->width;
    if (dy == 0) dy = bitmap->height;
    return target->StretchBitmap(*bitmap, ScreenRect{x, y, x + dx, y + dy});
}

std::uint32_t Image::MatchColor(const SurfacePtr& target, ColorRef color) {
    std::uint32_t result = ColorInvalid;
    ColorRef remembered = 0;
    // Let the surface turn the colour into its own pixel value.
    const bool wrote = color != ColorInvalid && target->ReadPixel(0, 0, remembered) == PlatformOk &&
                       target->WritePixel(0, 0, color) == PlatformOk;
    LockedSurface locked;
    PlatformResult lockResult;
    do {
        lockResult = target->Lock(nullptr, locked);
    } while (lockResult == PlatformError::Busy);
    if (lockResult == PlatformOk) {
        // Read the first pixel's bytes only: a whole 32-bit word would run past
        // the end of a surface one 16-bit pixel in size.
        const auto bytes = static_cast<std::size_t>(std::clamp(locked.bitCount / 8, 1, 4));
        std::uint32_t word = 0;
        std::memcpy(&word, locked.bits, bytes);
        if (locked.bitCount < 32) word &= (1u << locked.bitCount) - 1u;
        result = word;
        target->Unlock();
    }
    // Put back the picture's own first pixel, only if it was changed.
    if (wrote) target->WritePixel(0, 0, remembered);
    return result;
}

PlatformResult Image::ApplyColorKey(const SurfacePtr& target) const {
    const std::uint32_t value = MatchColor(target, colorKey);
    return target->SetColorKey(ColorKey{value, value});
}

}  // namespace kelvaro
