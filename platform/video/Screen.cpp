#include "platform/video/Screen.h"

#include <SDL.h>

#include "platform/video/Presenter.h"
#include "platform/video/ScreenFaults.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

std::string& LastFailure() {
    static std::string reason;
    return reason;
}

// Notes why opening the screen failed: what could not be done, in the
// player's words, and SDL's own reason (what its last failing call left in
// its error text) in brackets.
PlatformResult Failed(PlatformResult result, const char* what) {
    std::string reason = what;
    const char* sdlReason = SDL_GetError();
    if (sdlReason != nullptr && sdlReason[0] != '\0') {
        reason += " (";
        reason += sdlReason;
        reason += ")";
    }
    LastFailure() = std::move(reason);
    return result;
}

// The SDL library the program runs with must be at least the minimum; SDL's
// error text then says which one it found.
bool SdlRecentEnough() {
    SDL_version linked{};
    SDL_GetVersion(&linked);
    if (SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) >=
        SDL_VERSIONNUM(MinimumSdlMajor, MinimumSdlMinor, MinimumSdlPatch)) {
        return true;
    }
    SDL_SetError("SDL %d.%d.%d is installed, %d.%d.%d or newer is needed", linked.major,
                 linked.minor, linked.patch, MinimumSdlMajor, MinimumSdlMinor, MinimumSdlPatch);
    return false;
}

bool SizeAllowed(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 && width <= BitmapMaxSide && height <= BitmapMaxSide;
}

}  // namespace

PlatformResult OpenScreen(WindowHandle window, std::int32_t width, std::int32_t height,
                          ScreenPtr& out) {
    LastFailure().clear();
    PlatformResult result = PlatformOk;
    if (InjectedFailure(ScreenStep::StartVideo, result) || !EnsureVideoStarted()) {
        return Failed(result != PlatformOk ? result : PlatformError::NoVideo,
                      "the video system did not start");
    }
    if (InjectedFailure(ScreenStep::CheckVersion, result) || !SdlRecentEnough()) {
        return Failed(result != PlatformOk ? result : PlatformError::NoVideo,
                      "the SDL video library is too old");
    }
    ScreenPtr screen(new Screen());
    if (const PlatformResult taken = screen->TakeWindow(window); taken != PlatformOk) {
        return Failed(taken, "no renderer could draw in the game's window");
    }
    if (const PlatformResult sized = screen->SetPictureSize(width, height); sized != PlatformOk) {
        return Failed(sized, "the screen could not show a picture of the game's size");
    }
    if (const PlatformResult made = screen->CreateFrontAndBack(); made != PlatformOk) {
        return Failed(made, "there was no memory for the screen's pictures");
    }
    out = std::move(screen);
    return PlatformOk;
}

PlatformResult OpenOffscreenScreen(ScreenPtr& out) {
    out = ScreenPtr(new Screen());
    return PlatformOk;
}

std::string ScreenFailureReason() {
    return LastFailure();
}

Screen::~Screen() = default;

PlatformResult Screen::TakeWindow(WindowHandle window) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::TakeWindow, failure)) return failure;
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) {
        SDL_SetError("the window is gone");
        return PlatformError::InvalidArgument;
    }
    const PlatformResult opened = Presenter::Open(window, presenter_);
    if (opened != PlatformOk) return opened;
    if ((SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        // A failure here leaves a window, which still shows the whole picture.
        SDL_SetWindowFullscreen(native, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return PlatformOk;
}

PlatformResult Screen::SetPictureSize(std::int32_t width, std::int32_t height) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::SetPictureSize, failure)) return failure;
    if (!SizeAllowed(width, height)) {
        SDL_SetError("a picture of %d x %d pixels is not possible", width, height);
        return PlatformError::UnsupportedMode;
    }
    return presenter_->SetMode(width, height);
}

PlatformResult Screen::CreateFrontAndBack() {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::CreateFrontAndBack, failure)) return failure;
    front_.reset(new Surface(Surface::Kind::Front, presenter_->Width(), presenter_->Height()));
    front_->presenter_ = presenter_;
    backBuffer_.reset(
        new Surface(Surface::Kind::BackBuffer, presenter_->Width(), presenter_->Height()));
    presenter_->Track(front_, backBuffer_);
    return PlatformOk;
}

PlatformResult Screen::CreateSurface(std::int32_t width, std::int32_t height, SurfacePtr& out) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::CreateSurface, failure)) return failure;
    if (!SizeAllowed(width, height)) return PlatformError::InvalidArgument;
    out.reset(new Surface(Surface::Kind::Offscreen, width, height));
    return PlatformOk;
}

}  // namespace kelvaro
