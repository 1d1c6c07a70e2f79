// The screen of the browser build: the page's canvas shows the picture,
// scaled by the page (kelvaro.js). Pacing is the browser's: the page steps
// the game once per animation frame.

#include <string>

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFaults.h"

namespace kelvaro {
namespace {

std::string lastFailure;
bool framePacing = true;

PlatformResult Failed(PlatformResult result, const char* what) {
    lastFailure = std::string("The game cannot show its screen: ") + what + ".";
    return result;
}

bool SizeAllowed(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 && width <= BitmapMaxSide && height <= BitmapMaxSide;
}

}  // namespace

PlatformResult OpenScreen(WindowHandle window, std::int32_t width, std::int32_t height,
                          ScreenPtr& out) {
    lastFailure.clear();
    PlatformResult result = PlatformOk;
    if (InjectedFailure(ScreenStep::StartVideo, result)) return Failed(result, "no canvas");
    ScreenPtr screen(new Screen());
    if (const PlatformResult taken = screen->TakeWindow(window); taken != PlatformOk) {
        return Failed(taken, "the page has no canvas for the game");
    }
    if (const PlatformResult sized = screen->SetPictureSize(width, height); sized != PlatformOk) {
        return Failed(sized, "the canvas cannot take a picture of the game's size");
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
    return lastFailure;
}

void SetScreenFramePacing(bool enabled) {
    framePacing = enabled;
}

bool ScreenFramePacing() {
    return framePacing;
}

Screen::~Screen() = default;

PlatformResult Screen::TakeWindow(WindowHandle window) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::TakeWindow, failure)) return failure;
    return Presenter::Open(window, presenter_);
}

PlatformResult Screen::SetPictureSize(std::int32_t width, std::int32_t height) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::SetPictureSize, failure)) return failure;
    if (!SizeAllowed(width, height)) return PlatformError::UnsupportedMode;
    return presenter_->SetMode(width, height);
}

PlatformResult Screen::CreateFrontAndBack() {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::CreateFrontAndBack, failure)) return failure;
    front_.reset(new Surface(Surface::Kind::Front, presenter_->Width(), presenter_->Height()));
    front_->presenter_ = presenter_;
    backBuffer_.reset(
        new Surface(Surface::Kind::BackBuffer, presenter_->Width(), presenter_->Height()));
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
