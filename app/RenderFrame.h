#pragma once

#include "game/Game.h"
#include "gfx/Display.h"

namespace kelvaro {

// Writes a position into the drawing state: boardView (0 face down, the kind
// face up, 255 empty) and capturedCount (the pieces of each kind that are
// not on the board, face-down ones counting as on it).
void ShowPosition(const Board& position, Display& display);

}  // namespace kelvaro
