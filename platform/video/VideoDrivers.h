#pragma once

// Which of SDL's video drivers the game may start on. Inside the layer only.

#include <string>

namespace kelvaro {

// True when the user named a video driver (SDL_VIDEODRIVER): that choice
// is SDL's to follow, whatever it is.
bool UserChoseVideoDriver();

// The drivers SDL has that show a picture someone can see, comma separated,
// as SDL_HINT_VIDEODRIVER takes them; empty when there are none. Never the
// off-screen or dummy drivers: SDL falls back to them when no display
// answers, and a game would then run on with no window anyone can see.
// Wayland only with WAYLAND_DISPLAY or XDG_RUNTIME_DIR set, the places its
// library looks for a compositor; without both it could find none and
// would only print its own complaint.
std::string VisibleVideoDrivers();

}  // namespace kelvaro
