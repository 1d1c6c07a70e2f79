#pragma once

// What the last action was, read from the boards before and after it: the
// screen marks those squares, and the sound says whether a piece was turned
// over or moved.

#include <optional>

#include "game/Game.h"
#include "gfx/SceneState.h"

namespace kelvaro {

// The flip or move that turns `before` into `after`: a flip changes one
// square from face down to face up; a move (or capture, also a Cannon's
// jump) empties one square and puts that piece on another. None when the
// boards are equal or differ in any other way.
std::optional<LastAction> ActionBetween(const Board& before, const Board& after);

}  // namespace kelvaro
