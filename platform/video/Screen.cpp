// The desktop's part of opening the screen: SDL's video system and version,
// the renderer on the game's window made to cover the desktop, and SDL's own
// reason in every failure. The steps themselves are in ScreenSetup.cpp.

#include <SDL.h>

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFaults.h"
#include "platform/video/ScreenFrontEnd.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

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

// A step that failed by itself, without an injected result, failed for
// want of video.
PlatformResult OrNoVideo(PlatformResult injected) {
    return injected != PlatformOk ? injected : PlatformError::NoVideo;
}

}  // namespace

const ScreenStepWords screenStepWords = {
    .startVideo = "the video system did not start",
    .takeWindow = "no renderer could draw in the game's window",
    .setPictureSize = "the screen could not show a picture of the game's size",
};

PlatformResult StartScreenSystem() {
    if (!EnsureVideoStarted()) {
        return ScreenOpeningFailed(PlatformError::NoVideo, screenStepWords.startVideo);
    }
    PlatformResult result = PlatformOk;
    if (InjectedFailure(ScreenStep::CheckVersion, result) || !SdlRecentEnough()) {
        return ScreenOpeningFailed(OrNoVideo(result), "the SDL video library is too old");
    }
    return PlatformOk;
}

// What could not be done, in the player's words, and SDL's own reason (what
// its last failing call left in its error text) in brackets.
std::string ScreenFailureText(const char* what) {
    std::string reason = what;
    const char* sdlReason = SDL_GetError();
    if (sdlReason != nullptr && sdlReason[0] != '\0') {
        reason += " (";
        reason += sdlReason;
        reason += ")";
    }
    return reason;
}

void NoteRefusedPictureSize(std::int32_t width, std::int32_t height) {
    SDL_SetError("a picture of %d x %d pixels is not possible", width, height);
}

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

}  // namespace kelvaro
