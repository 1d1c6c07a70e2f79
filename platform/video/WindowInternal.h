#pragma once

// What the screen part needs from the window part, inside the layer only.

#include <SDL.h>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

// The SDL window behind a live handle; null for anything else.
SDL_Window* NativeWindow(WindowHandle window);

// The screen shows a width x height picture in this window: mouse positions
// are reported in that picture's pixels from now on (0, 0 to forget it).
void SetWindowPictureSize(WindowHandle window, int width, int height);

// Starts the video and timer systems once for the whole program.
bool EnsureVideoStarted();

}  // namespace kelvaro
