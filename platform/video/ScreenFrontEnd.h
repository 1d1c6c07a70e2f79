#pragma once

// Opening the screen and making its surfaces is the same on every front end
// (ScreenSetup.cpp); what stands under it is not. Each front end (the
// desktop's Screen.cpp, the browser's WebScreen.cpp) defines these, together
// with Screen::TakeWindow. Inside the layer only.

#include <cstdint>
#include <string>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

// How the front end names, in the player's words, the steps of opening that
// depend on what it draws on.
struct ScreenStepWords {
    const char* startVideo;
    const char* takeWindow;
    const char* setPictureSize;
};
extern const ScreenStepWords screenStepWords;

// Starts what the screen stands on before it takes the window; on a failure
// it notes the reason with ScreenOpeningFailed and answers that result.
PlatformResult StartScreenSystem();

// Why opening the screen failed, as ScreenFailureReason() reports it: `what`
// could not be done, with what the front end knows more.
std::string ScreenFailureText(const char* what);

// A picture of width x height pixels was refused as too small or too large.
void NoteRefusedPictureSize(std::int32_t width, std::int32_t height);

// Keeps ScreenFailureText(what) as the reason of the failed opening and
// answers `result`; shared, for the front end's own steps too.
PlatformResult ScreenOpeningFailed(PlatformResult result, const char* what);

}  // namespace kelvaro
