/*
 * Gives the game a screen device that drives an SDL window through a presenter. CreateScreenDevice
 * starts video and makes the device. SetCooperativeLevel then opens a fresh presenter on the
 * window, SetDisplayMode sizes its picture, and only after both can CreateSurface make the primary
 * surface; off-screen surfaces need neither. The presenter and the modeSet_ flag are the state
 * these calls share. Every call except CreateSurface first asks InjectedFailure, so a test can
 * make it fail before it changes anything.
 */
#include <SDL.h>

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFailures.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

// The highest device level the running video library supports: level 2 needs
// what the presenter uses (vsync switching, texture scale modes), 2.0.18 on.
int SupportedDeviceLevel() {
    // SDL_GetVersion reports the library loaded at run time, not the headers built against, so an
    // older library found on the machine lowers the level.
    SDL_version linked{};
    SDL_GetVersion(&linked);
    // SDL_VERSIONNUM folds the version into one number: 2.0.22 gives 2022, which is at least the
    // 2018 of 2.0.18.
    return SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) >= SDL_VERSIONNUM(2, 0, 18)
               ? ScreenDeviceLevel
               : 1;
}

// True only when every bit of `wanted` is set; with wanted 0b0110, bits 0b1110 passes and 0b0100
// fails, and a `wanted` of 0 always passes.
bool HasAll(std::uint32_t bits, std::uint32_t wanted) {
    return (bits & wanted) == wanted;
}

}  // namespace

ScreenResult CreateScreenDevice(ScreenDevicePtr& out) {
    ScreenResult failure;
    // The injected failure is checked before video is started, so a failing test leaves both video
    // and `out` untouched.
    if (InjectedFailure(ScreenCall::CreateDevice, failure)) return failure;
    if (!EnsureVideoStarted()) return ScreenErrNoVideo;
    out = ScreenDevicePtr(new ScreenDevice());
    return ScreenOk;
}

ScreenDevice::~ScreenDevice() = default;

ScreenResult ScreenDevice::QueryLevel(int level, ScreenDevicePtr& out) {
    ScreenResult failure;
    if (InjectedFailure(ScreenCall::QueryDeviceLevel, failure)) return failure;
    // Levels 0 and below are refused too; on any refusal `out` keeps what it held.
    if (level < 1 || level > SupportedDeviceLevel()) return ScreenErrNoInterface;
    // Every accepted level answers this same device with shared ownership; it needs the device to
    // be held by a ScreenDevicePtr, as CreateScreenDevice does.
    out = shared_from_this();
    return ScreenOk;
}

ScreenResult ScreenDevice::SetCooperativeLevel(WindowHandle window, std::uint32_t flags) {
    ScreenResult failure;
    if (InjectedFailure(ScreenCall::SetCooperativeLevel, failure)) return failure;
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) return ScreenErrInvalidParams;
    // Fullscreen without exclusive is refused before the old presenter is dropped, so this refusal
    // leaves the device as it was.
    if ((flags & CooperativeFullscreen) != 0 && (flags & CooperativeExclusive) == 0) {
        return ScreenErrInvalidParams;
    }
    // From here the old presenter and mode are gone; if Open fails the device has no presenter,
    // and SetDisplayMode and CreatePrimary answer NoExclusiveMode until a later call succeeds.
    presenter_.reset();
    modeSet_ = false;
    const ScreenResult opened = Presenter::Open(window, presenter_);
    if (opened != ScreenOk) return opened;
    if ((flags & CooperativeFullscreen) != 0 &&
        (SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        // A failure here leaves a window, which still shows the whole picture.
        SDL_SetWindowFullscreen(native, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return ScreenOk;
}

ScreenResult ScreenDevice::SetDisplayMode(std::int32_t width, std::int32_t height,
                                          std::int32_t bitsPerPixel, std::int32_t refreshRate,
                                          std::uint32_t flags) {
    ScreenResult failure;
    if (InjectedFailure(ScreenCall::SetDisplayMode, failure)) return failure;
    if (presenter_ == nullptr) return ScreenErrNoExclusiveMode;
    // Only 16 bits per pixel and no flags are accepted; any refresh rate of 0 or more passes but
    // is not handed on.
    if (bitsPerPixel != 16 || refreshRate < 0 || flags != 0) return ScreenErrUnsupportedMode;
    if (width <= 0 || height <= 0 || width > BitmapMaxSide || height > BitmapMaxSide) {
        return ScreenErrUnsupportedMode;
    }
    const ScreenResult set = presenter_->SetMode(width, height);
    // modeSet_ follows the latest attempt, so a failed SetMode clears a mode that was set before.
    modeSet_ = set == ScreenOk;
    return set;
}

ScreenResult ScreenDevice::CreateSurface(const SurfaceDesc& desc, SurfacePtr& out) {
    // The caps field counts only when its flag is set; when both primary and offscreen caps are
    // present, primary wins.
    if ((desc.flags & SurfaceDescCaps) == 0) return ScreenErrInvalidParams;
    if ((desc.caps & SurfaceCapsPrimary) != 0) return CreatePrimary(desc, out);
    if ((desc.caps & SurfaceCapsOffscreen) != 0) return CreateOffscreen(desc, out);
    return ScreenErrInvalidParams;
}

ScreenResult ScreenDevice::CreatePrimary(const SurfaceDesc& desc, SurfacePtr& out) {
    ScreenResult failure;
    if (InjectedFailure(ScreenCall::CreatePrimarySurface, failure)) return failure;
    if (presenter_ == nullptr || !modeSet_) return ScreenErrNoExclusiveMode;
    int backBuffers = 0;
    // The count is read only when its flag is set; otherwise no back buffer is asked for.
    if ((desc.flags & SurfaceDescBackBufferCount) != 0) backBuffers = desc.backBufferCount;
    const bool chain = HasAll(desc.caps, SurfaceCapsFlip | SurfaceCapsComplex);
    // One back buffer, and only as a flipping chain; nothing else is offered.
    if (backBuffers < 0 || backBuffers > 1 || (backBuffers == 1) != chain) {
        return ScreenErrInvalidParams;
    }
    SurfacePtr primary(
        new Surface(Surface::Kind::Primary, presenter_->Width(), presenter_->Height()));
    // Only the primary holds the presenter, so blits onto it can be shown; its back buffer draws
    // into its own pixels.
    primary->presenter_ = presenter_;
    if (backBuffers == 1) {
        primary->backBuffer_.reset(
            new Surface(Surface::Kind::BackBuffer, presenter_->Width(), presenter_->Height()));
    }
    // The back buffer handed over is null when none was asked for.
    presenter_->Track(primary, primary->backBuffer_);
    out = std::move(primary);
    return ScreenOk;
}

ScreenResult ScreenDevice::CreateOffscreen(const SurfaceDesc& desc, SurfacePtr& out) {
    ScreenResult failure;
    if (InjectedFailure(ScreenCall::CreateOffscreenSurface, failure)) return failure;
    // Both the width and the height flag must be set; the presenter and mode are not needed.
    if (!HasAll(desc.flags, SurfaceDescWidth | SurfaceDescHeight)) return ScreenErrInvalidParams;
    if (desc.width <= 0 || desc.height <= 0 || desc.width > BitmapMaxSide ||
        desc.height > BitmapMaxSide) {
        return ScreenErrInvalidParams;
    }
    out.reset(new Surface(Surface::Kind::Offscreen, desc.width, desc.height));
    return ScreenOk;
}

}  // namespace kelvaro
