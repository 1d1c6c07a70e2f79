#pragma once

#include <array>
#include <cstdint>

#include "game/Action.h"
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

// What a search found: the value, and from a search at depth 0 the first
// move of the best line. That move is ActionKind::None when no move improved
// on the side's floor, and ActionKind::Flip, with rows FlipPlaceholderRow,
// when the flip placeholder did: "flip something instead", which square
// being for the flip choice to say.
struct SearchResult {
    int value = 0;
    Action bestMove;
};

// The value of the position under best play of both sides for the plies from
// depth to maxDepth, from the computer's point of view. bound is the parent's
// best value so far; a line beyond it is cut off. The game is left exactly
// as it was found.
SearchResult Search(Game& game, int bound, int depth, int maxDepth);

// The best-move entry of a search result for a move list entry.
Action BestMoveOf(const MoveEntry& entry);

// Takes back MakeMove(ActionMove, ..., inSearch true): puts the moved piece
// back, restores the captured piece (capturedKind 0: the square was empty)
// and its remaining count, and hands the turn back.
void UnmakeMove(Game& game, int fromRow, int fromCol, int toRow, int toCol, int movedKind,
                int capturedKind);

// Positions the search has scored since the program started; benchmarks read
// it to report nodes per second.
std::uint64_t SearchNodeCount();

}  // namespace kelvaro
