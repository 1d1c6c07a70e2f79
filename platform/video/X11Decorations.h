#pragma once

// Getting the X server ready for the game's windows. Inside the layer only.

namespace kelvaro {

// On SDL's X11 driver: makes sure the X server knows the atom window
// managers read a window's decoration wishes from (_MOTIF_WM_HINTS). SDL
// writes those wishes only when the atom exists already; on a server where
// no window manager has made it yet (a bare X server, or before the desktop
// starts one) it marks the window as transient for the root window instead,
// a mark that stays and makes a later window manager treat the game as a
// dialog. Call once the video system has started, before any window is
// made. Does nothing on other drivers or when the X library cannot be found.
void PrepareX11Decorations();

}  // namespace kelvaro
