#pragma once

#include <cstdint>

#include "ai/ComputerMemory.h"
#include "game/Action.h"
#include "game/Game.h"

namespace kelvaro {

// One face-up piece in the endgame's piece lists.
struct PieceSpot {
    std::int32_t kind = 0;
    std::int32_t row = 0;
    std::int32_t col = 0;
};

// Room for every piece of a side. The step is asked for only with at most 10
// pieces on the board, so in play no list holds more than 10.
constexpr int PieceListCapacity = 16;

// With few pieces left: rates every step of a face-up piece of the computer
// onto an empty neighbouring square with RatePlacement and returns the best
// (the earlier candidate on ties), ActionKind::None without a candidate.
// Legality is the caller's to check.
Action ChooseEndgameStep(Game& game, ComputerMemory& memory);

// Sums, over every pair of an own and an opposing piece, the material change
// their encounter would bring, divided by a divisor that grows with their
// distance (memory.distanceDivisor; entry 0 is rewritten with the code of the
// last interaction rated: 1 a Cannon line, 2 a threat to the own piece, 9 a
// chance to capture). Only the lists move in a trial step; the board stays as
// it is.
int RatePlacement(Game& game, ComputerMemory& memory, const PieceSpot* own, int ownCount,
                  const PieceSpot* opposing, int opposingCount);

}  // namespace kelvaro
