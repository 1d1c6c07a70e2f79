#pragma once

#include "ai/strong/PublicBoard.h"
#include "game/Position.h"

namespace kelvaro::strong {

// The public board of a position, for the side to move. This is the one
// place the levels built on PublicBoard read a game, and it reads only what both
// players can see: the state bits of every cell, the kind of face-up cells,
// the remaining counts, the side to move and the repetition window. The kind
// under a face-down cell is masked before anything else looks at the cell,
// so no decision can depend on it.
PublicBoard BuildPublicBoard(const Position& position);

}  // namespace kelvaro::strong
