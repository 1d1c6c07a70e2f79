#pragma once

#include <array>
#include <cstdint>

#include "ai/strong/PublicBoard.h"

namespace kelvaro::strong {

// Scores are in the units of the piece worths (PlayingWorths), from the
// point of view of the side to move. A won game scores Win less the plies to
// reach it.
constexpr int Win = 30000;

// The worths a piece's worth starts from: by rank 1..7 (General first,
// Soldier last; the Cannon's entry unused), and the Cannon's, which grows
// with the pieces left to serve as screens: cannonFixed, and
// cannonPerFivePieces for every five pieces on the board.
struct WorthTable {
    std::array<int, 8> byRank{};
    int cannonFixed = 0;
    int cannonPerFivePieces = 0;
};

// The worths the strong and easy levels play with, fitted to game results
// (`kelvaro-cli fit-worths`): how well the material of a position foretells
// the end of the game, over many thousand positions of games between the
// strong level and level 1. What the capture table lets a rank take, and
// what may take it, decides its worth more than its place in the order: the
// Advisor takes everything but the General, and only the enemy General and
// Advisors (and a Cannon, by a jump) can take it; ranks 4 and 5 take little
// and most pieces take them; a Soldier can take the General.
inline constexpr WorthTable PlayingWorths = {{0, 124, 97, 35, 14, 14, 0, 23}, 20, 2};

// The worth of one piece of rank 1..7 of side `side` on this board: what it
// can still capture among the enemy's pieces (face up or down) and what can
// still capture it. A General is worth less while enemy Soldiers remain, a
// Soldier more while the enemy General lives, a Cannon by the screens the
// board still offers, and a piece that can capture nothing left is only a
// body that keeps its side alive.
int PieceWorth(const PublicBoard& board, int rank, int side,
               const WorthTable& worths = PlayingWorths);

// Whether a piece of rank 1..7 of side `side` can still capture any enemy
// piece left (face up or down): by the capture table, and for a Cannon only
// while three pieces are on the board.
bool CanStillCapture(const PublicBoard& board, int rank, int side);

// The material of both sides (index SideIndex) by PieceWorth.
std::array<int, 2> Material(const PublicBoard& board, const WorthTable& worths = PlayingWorths);

// The static score of a board for the side to move: material, the room the
// face-up pieces have, and, once few pieces are face down, each side's hunt
// (hunters close to what they can take, the enemy's pieces short of room).
// Material depends only on the pieces not yet captured, so it is remembered
// (with whether any capture is left) for the last few thousand such sets.
class Evaluator {
  public:
    int Evaluate(const PublicBoard& board);
    // Nothing face down, both sides with pieces, and none of them can ever
    // capture one of the other's: the game is drawn.
    bool IsDead(const PublicBoard& board);

  private:
    struct CacheEntry {
        std::uint64_t low = ~0ull, high = ~0ull;  // the alive counts, as two words
        std::array<int, 2> material{};
        bool capturesLeft = false;  // some piece can still capture one of the other side's
    };
    const CacheEntry& Lookup(const PublicBoard& board);
    std::array<CacheEntry, 4096> cache_{};
};

}  // namespace kelvaro::strong
