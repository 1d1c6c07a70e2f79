// The browser's part of opening the screen: the page's canvas shows the
// picture, scaled by the page (kelvaro.js). Pacing is the browser's: the
// page steps the game once per animation frame. The steps of opening are in
// platform/video/ScreenSetup.cpp.

#include <string>

#include "platform/video/Presenter.h"
#include "platform/video/Screen.h"
#include "platform/video/ScreenFaults.h"
#include "platform/video/ScreenFrontEnd.h"

namespace kelvaro {
namespace {

bool framePacing = true;

}  // namespace

// The canvas is there with the page.
PlatformResult StartScreenSystem() {
    return PlatformOk;
}

const ScreenStepWords screenStepWords = {
    .startVideo = "no canvas",
    .takeWindow = "the page has no canvas for the game",
    .setPictureSize = "the canvas cannot take a picture of the game's size",
};

std::string ScreenFailureText(const char* what) {
    return std::string("The game cannot show its screen: ") + what + ".";
}

// The page has no error text to leave the reason in.
void NoteRefusedPictureSize(std::int32_t, std::int32_t) {}

void SetScreenFramePacing(bool enabled) {
    framePacing = enabled;
}

bool ScreenFramePacing() {
    return framePacing;
}

PlatformResult Screen::TakeWindow(WindowHandle window) {
    PlatformResult failure;
    if (InjectedFailure(ScreenStep::TakeWindow, failure)) return failure;
    return Presenter::Open(window, presenter_);
}

}  // namespace kelvaro
