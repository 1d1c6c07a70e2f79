#pragma once

#include <array>
#include <cstdint>

#include "ai/strong/PublicBoard.h"

namespace kelvaro::strong {

// Scores are in tenths of a Soldier's base value, from the point of view of
// the side to move. A won game scores Win less the plies to reach it.
constexpr int Win = 30000;

// The worth of one piece of rank 1..7 of side `side` on this board: what it
// can still capture among the enemy's pieces (face up or down) and what can
// still capture it. A General is worth less while enemy Soldiers remain, a
// Soldier more while the enemy General lives, a Cannon by the screens the
// board still offers, and a piece that can capture nothing left is only a
// body that keeps its side alive.
int PieceWorth(const PublicBoard& board, int rank, int side);

// The material of both sides (index SideIndex) by PieceWorth.
std::array<int, 2> Material(const PublicBoard& board);

// The static score of a board for the side to move: material, the room the
// face-up pieces have, and, for a side that leads clearly, the endgame terms
// that convert the lead (hunters close to what they can take, the enemy's
// pieces short of room). Material depends only on the pieces not yet
// captured, so it is remembered for the last few thousand such sets.
class Evaluator {
  public:
    int Evaluate(const PublicBoard& board);

  private:
    struct CacheEntry {
        std::uint64_t low = ~0ull, high = ~0ull;  // the alive counts, as two words
        std::array<int, 2> material{};
    };
    std::array<CacheEntry, 4096> cache_{};
};

}  // namespace kelvaro::strong
