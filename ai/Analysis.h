#pragma once

#include "game/Game.h"

namespace kelvaro {

// Small helpers shared by the flip choice and the endgame step, which judge a
// position by taking one piece off a remaining count for the length of one
// Evaluate.

// Evaluate with one piece of the kind taken off its side's remaining count;
// the count is restored before returning.
int EvaluateWithout(Game& game, int kind);

// The neighbours of a square in the order every analysis walks them.
constexpr int kNeighbourSteps[4][2] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};

// Writes kind and state into a cell, keeping its bits above bit 7.
inline void SetCell(PieceCode& cell, int kind, int state) {
    cell = (cell & ~PieceCode{0xff}) | static_cast<PieceCode>(((state & 15) << 4) | (kind & 15));
}

}  // namespace kelvaro
