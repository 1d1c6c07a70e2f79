#pragma once

#include <array>
#include <cstdint>

#include "game/Game.h"

namespace kelvaro {

// One entry of a search move list. The flip placeholder has fromRow and
// toRow 100: it stands for "flip something instead" and changes nothing on
// the board but the turn.
struct MoveEntry {
    std::int32_t fromRow = 0;
    std::int32_t fromCol = 0;
    std::int32_t toRow = 0;
    std::int32_t toCol = 0;
    std::int32_t orderClass = 0;  // 3 is examined first, 0 last
};

constexpr int MoveListCapacity = 128;  // a position yields at most 77 entries
using MoveList = std::array<MoveEntry, MoveListCapacity>;

constexpr int FlipPlaceholderRow = 100;
// A bound that no value reaches: the top-level calls pass +-SearchUnbounded.
constexpr int SearchUnbounded = 10000;
// Where a node's best value starts: the computer's nodes never return less,
// the human's never more. Evaluate stays well inside (54 points a side).
constexpr int ComputerFloor = -100;
constexpr int HumanFloor = +100;

// The value of the position under best play of both sides for the plies from
// depth to maxDepth, from the computer's point of view. bound is the parent's
// best value so far; a line beyond it is cut off. At depth 0 the best first
// move is left in the move fields (rows 100 for the flip placeholder); no
// other field of the game differs afterwards.
int Search(Game& game, int bound, int depth, int maxDepth);

void RecordBestMove(Game& game, int fromRow, int fromCol, int toRow, int toCol);

// Takes back MakeMove(ActionMove, ..., inSearch true): puts the moved piece
// back, restores the captured piece (capturedKind 0: the square was empty)
// and its remaining count, and hands the turn back.
void UnmakeMove(Game& game, int fromRow, int fromCol, int toRow, int toCol, int movedKind,
                int capturedKind);

// Positions the search has scored since the program started; benchmarks read
// it to report nodes per second.
std::uint64_t SearchNodeCount();

}  // namespace kelvaro
