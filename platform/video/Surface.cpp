/*
 * Surfaces keep 16-bit 565 pixels row by row, width times height, except the front surface, which
 * has none and shows what is blitted onto it through the presenter. Blit copies a rectangle from a
 * surface with pixels, optionally leaving out pixels in the source's key range. Lock hands out a
 * pointer and pitch and marks the surface locked until Unlock; meanwhile Blit, Lock, pixel access
 * and StretchBitmap refuse. A lost surface refuses the same calls until Restore succeeds. Most
 * calls ask InjectedFailure first.
 */
#include <algorithm>
#include <cstring>

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFaults.h"

namespace kelvaro {
namespace {

// Does `rect` lie inside a width x height surface and hold at least a pixel?
bool RectInside(const ScreenRect& rect, std::int32_t width, std::int32_t height) {
    // Right and bottom are exclusive: {0,0,4,3} fills a 4x3 surface, and {2,0,2,3} holds no column
    // and fails.
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= width && rect.bottom <= height;
}

}  // namespace

Surface::Surface(Kind kind, std::int32_t width, std::int32_t height)
    : kind_(kind), width_(width), height_(height) {
    if (kind != Kind::Front) {
        // The size_t casts keep width * height from overflowing int; every pixel starts at 0.
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    }
}

PlatformResult Surface::CheckUsable() const {
    // Lost is checked before locked, so a surface that is both answers SurfaceLost.
    if (lost_) return PlatformError::SurfaceLost;
    if (locked_) return PlatformError::SurfaceLocked;
    return PlatformOk;
}

PlatformResult Surface::Blit(std::int32_t x, std::int32_t y, const SurfacePtr& source,
                             const ScreenRect* sourceRect, BlitKey key) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::Blit, failure)) return failure;
    // A surface cannot blit onto itself, and the front surface cannot be a source because it has
    // no pixels.
    if (source == nullptr || source.get() == this || source->IsFront()) {
        return PlatformError::InvalidArgument;
    }
    if (lost_ || source->lost_) return PlatformError::SurfaceLost;
    if (locked_ || source->locked_) return PlatformError::SurfaceLocked;
    const ScreenRect rect =
        sourceRect != nullptr ? *sourceRect : ScreenRect{0, 0, source->width_, source->height_};
    if (!RectInside(rect, source->width_, source->height_)) return PlatformError::OutsideSurface;
    // 64-bit sums: positions far off the surface must not wrap into it.
    const std::int64_t right = static_cast<std::int64_t>(x) + rect.Width();
    const std::int64_t bottom = static_cast<std::int64_t>(y) + rect.Height();
    // Nothing is clipped: with x = 10 and a 4-pixel-wide rectangle, right is 14, so an 8-wide
    // destination refuses the whole blit.
    if (x < 0 || y < 0 || right > width_ || bottom > height_) return PlatformError::OutsideSurface;
    // The key counts only when the caller asks for it and SetColorKey has given the source one.
    const bool keyed = key == BlitKey::Use && source->keyed_;
    if (kind_ == Kind::Front) {
        if (keyed) return PlatformError::Unsupported;  // the screen's pixels cannot be read back
        return PresentFrom(x, y, *source, rect);
    }
    CopyRect(x, y, *source, rect, keyed);
    return PlatformOk;
}

PlatformResult Surface::PresentFrom(std::int32_t x, std::int32_t y, const Surface& source,
                                    const ScreenRect& rect) {
    if (presenter_ == nullptr) return PlatformError::NoScreen;
    const Pixel565* first =
        source.pixels_.data() + static_cast<std::ptrdiff_t>(rect.top) * source.width_ + rect.left;
    return presenter_->Show(x, y, first, source.width_, rect.Width(), rect.Height());
}

void Surface::CopyRect(std::int32_t x, std::int32_t y, const Surface& source,
                       const ScreenRect& rect, bool keyed) {
    const std::int32_t width = rect.Width();
    for (std::int32_t row = 0; row < rect.Height(); ++row) {
        const Pixel565* from = source.pixels_.data() +
                               static_cast<std::ptrdiff_t>(rect.top + row) * source.width_ +
                               rect.left;
        // Blit has already checked that the rectangle fits at (x, y), and CopyRect relies on that.
        Pixel565* to = pixels_.data() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        if (!keyed) {
            std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(Pixel565));
            continue;
        }
        const std::uint32_t low = source.key_.low;
        const std::uint32_t high = source.key_.high;
        for (std::int32_t i = 0; i < width; ++i) {
            const std::uint32_t value = from[i];
            // The key range is inclusive: with low and high both 0, pixels of value 0 are left out
            // and the destination keeps its own.
            if (value < low || value > high) to[i] = from[i];
        }
    }
}

PlatformResult Surface::SetColorKey(const ColorKey& key) {
    if (kind_ == Kind::Front) return PlatformError::Unsupported;
    keyed_ = true;
    key_ = key;
    return PlatformOk;
}

PlatformResult Surface::Lock(const ScreenRect* rect, LockedSurface& out) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::Lock, failure)) return failure;
    // The front surface cannot be locked.
    if (kind_ == Kind::Front) return PlatformError::Unsupported;
    const PlatformResult usable = CheckUsable();
    if (usable != PlatformOk) return usable;
    const ScreenRect area = rect != nullptr ? *rect : ScreenRect{0, 0, width_, height_};
    if (!RectInside(area, width_, height_)) return PlatformError::OutsideSurface;
    out.bits = pixels_.data() + static_cast<std::ptrdiff_t>(area.top) * width_ + area.left;
    // The pitch is the whole surface row in bytes, whatever the rectangle's width: a 320-pixel
    // surface gives 640.
    out.pitch = width_ * static_cast<std::int32_t>(sizeof(Pixel565));
    out.width = area.Width();
    out.height = area.Height();
    out.bitCount = 16;
    // Locks do not nest: a second Lock answers SurfaceLocked through CheckUsable until Unlock.
    locked_ = true;
    return PlatformOk;
}

PlatformResult Surface::Unlock() {
    // Unlock asks for no injected failure and works on a lost surface too.
    if (!locked_) return PlatformError::NotLocked;
    locked_ = false;
    return PlatformOk;
}

PlatformResult Surface::CheckPixel(std::int32_t x, std::int32_t y) const {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::PixelAccess, failure)) return failure;
    if (kind_ == Kind::Front) return PlatformError::Unsupported;
    const PlatformResult usable = CheckUsable();
    if (usable != PlatformOk) return usable;
    // Coordinates are exclusive at the far edges: x runs from 0 to width_ - 1.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return PlatformError::InvalidArgument;
    return PlatformOk;
}

PlatformResult Surface::ReadPixel(std::int32_t x, std::int32_t y, ColorRef& out) const {
    const PlatformResult checked = CheckPixel(x, y);
    if (checked != PlatformOk) return checked;
    out = UnpackRgb565(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)]);
    return PlatformOk;
}

PlatformResult Surface::WritePixel(std::int32_t x, std::int32_t y, ColorRef color) {
    const PlatformResult checked = CheckPixel(x, y);
    if (checked != PlatformOk) return checked;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = PackRgb565(color);
    return PlatformOk;
}

PlatformResult Surface::StretchBitmap(const Bitmap& bitmap, const ScreenRect& source) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::StretchBitmap, failure)) return failure;
    if (kind_ == Kind::Front) return PlatformError::Unsupported;
    const PlatformResult usable = CheckUsable();
    if (usable != PlatformOk) return usable;
    if (bitmap.Empty()) return PlatformError::InvalidArgument;
    if (!RectInside(source, bitmap.width, bitmap.height)) return PlatformError::OutsideSurface;
    // The whole pixel store is handed over, with its size and a row length of width_ pixels.
    StretchPixels(bitmap, source, pixels_.data(), width_, height_, width_);
    return PlatformOk;
}

PlatformResult Surface::Restore() {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::Restore, failure)) return failure;
    // A surface that is not lost answers success and keeps its pixels.
    if (!lost_) return PlatformOk;
    if (kind_ == Kind::Front) {
        const PlatformResult restored =
            presenter_ != nullptr ? presenter_->Restore() : PlatformError::NoScreen;
        if (restored != PlatformOk) return restored;
    } else {
        // An off-screen surface or back buffer comes back black; what it held before is gone.
        std::fill(pixels_.begin(), pixels_.end(), Pixel565{0});
    }
    // Reached only on success, so a failed presenter restore leaves the front surface lost.
    lost_ = false;
    return PlatformOk;
}

}  // namespace kelvaro
