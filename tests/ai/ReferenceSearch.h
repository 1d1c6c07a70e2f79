#pragma once

#include <cstdint>

#include "ai/Search.h"
#include "game/Game.h"

namespace kelvaro::reference {

// The move search exactly as the rules of the computer opponent describe it:
// a move list built with IsLegalMove, examined class by class with the single
// bound, strict improvements and the floors, every move made and taken back.
// The fast search must give the same values and the same best moves.
SearchResult Search(Game& game, int bound, int depth, int maxDepth);

// The move list of the side to move, built square by square with
// IsLegalMove, with the order classes of a node of the given sign (+1 the
// computer's node). Returns the number of entries.
int BuildMoveList(Game& game, int sign, MoveList& list);

// Positions visited by reference::Search since the program started.
std::uint64_t NodeCount();

}  // namespace kelvaro::reference
