// Opening the screen and making its surfaces, the same on every front end:
// the steps in their order, the sizes a picture may have, the front surface,
// back buffer and off-screen surfaces. What differs lies behind
// ScreenFrontEnd.h.

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFaults.h"
#include "platform/video/ScreenFrontEnd.h"

namespace kelvaro {
namespace {

// One reason for the whole process; OpenScreen clears it at the start, and it stays until the next
// opening.
std::string& LastFailure() {
    static std::string reason;
    return reason;
}

// Both sides run from 1 to BitmapMaxSide inclusive; a side of 0 or BitmapMaxSide + 1 fails.
bool SizeAllowed(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 && width <= BitmapMaxSide && height <= BitmapMaxSide;
}

}  // namespace

PlatformResult ScreenOpeningFailed(PlatformResult result, const char* what) {
    LastFailure() = ScreenFailureText(what);
    return result;
}

PlatformResult OpenScreen(WindowHandle window, std::int32_t width, std::int32_t height,
                          ScreenPtr& out) {
    // Cleared first, so after a successful opening ScreenFailureReason answers an empty text.
    LastFailure().clear();
    PlatformResult injected = PlatformOk;
    if (InjectedFailure(ScreenStep::StartVideo, injected)) {
        return ScreenOpeningFailed(injected, screenStepWords.startVideo);
    }
    // StartScreenSystem notes its own reason, so its result is passed on untouched.
    if (const PlatformResult started = StartScreenSystem(); started != PlatformOk) return started;
    ScreenPtr screen(new Screen());
    // On this or any later failure the half-made screen is destroyed and `out` keeps what it held.
    if (const PlatformResult taken = screen->TakeWindow(window); taken != PlatformOk) {
        return ScreenOpeningFailed(taken, screenStepWords.takeWindow);
    }
    if (const PlatformResult sized = screen->SetPictureSize(width, height); sized != PlatformOk) {
        return ScreenOpeningFailed(sized, screenStepWords.setPictureSize);
    }
    if (const PlatformResult made = screen->CreateFrontAndBack(); made != PlatformOk) {
        // Fixed words, since this step is the same on every front end.
        return ScreenOpeningFailed(made, "there was no memory for the screen's pictures");
    }
    out = std::move(screen);
    return PlatformOk;
}

// Skips every step of OpenScreen: the screen takes no window and gets no picture size or front
// surface.
PlatformResult OpenOffscreenScreen(ScreenPtr& out) {
    out = ScreenPtr(new Screen());
    return PlatformOk;
}

std::string ScreenFailureReason() {
    return LastFailure();
}

Screen::~Screen() = default;

PlatformResult Screen::SetPictureSize(std::int32_t width, std::int32_t height) {
    PlatformResult failure;
    // The injected failure comes before the size check, so a test can fail even a valid size.
    if (InjectedFailure(ScreenStep::SetPictureSize, failure)) return failure;
    if (!SizeAllowed(width, height)) {
        NoteRefusedPictureSize(width, height);
        return PlatformError::UnsupportedMode;
    }
    return presenter_->SetMode(width, height);
}

PlatformResult Screen::CreateFrontAndBack() {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::CreateFrontAndBack, failure)) return failure;
    // The front surface gets no pixel store and shows through the presenter; the back buffer has
    // the picture's size.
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
    // The same bounds as SetPictureSize, but a refusal here answers InvalidArgument rather than
    // UnsupportedMode.
    if (!SizeAllowed(width, height)) return PlatformError::InvalidArgument;
    out.reset(new Surface(Surface::Kind::Offscreen, width, height));
    return PlatformOk;
}

}  // namespace kelvaro
