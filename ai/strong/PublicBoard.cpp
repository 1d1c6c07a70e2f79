/*
 * Computes from scratch the two keys a PublicBoard carries, and counts how often one plain move
 * stands in its repetition window.
 */
#include "ai/strong/PublicBoard.h"

#include "ai/strong/Zobrist.h"

namespace kelvaro::strong {

std::uint64_t ComputePositionKey(const PublicBoard& board) {
    std::uint64_t key = board.side > 0 ? kZobrist.sideToMove : 0;
    for (int square = 0; square < Squares; ++square)
        key ^= kZobrist.cell[square][board.cells[square]];
    for (int kind = 1; kind <= KindCount; ++kind) key ^= PoolKey(kind, board.pool[kind]);
    return key;
}

std::uint64_t ComputeWindowKey(const PublicBoard& board) {
    std::uint64_t key = 0;
    // Adding instead of xoring makes the key ignore move order while still telling one copy of a
    // move from two.
    for (int i = 0; i < board.windowCount; ++i) key += WindowMoveKey(board.window[i]);
    return key;
}

int WindowOccurrences(const PublicBoard& board, int from, int to, int kind) {
    int count = 0;
    for (int i = 0; i < board.windowCount; ++i) {
        const WindowMove& move = board.window[i];
        count += move.from == from && move.to == to && move.kind == kind ? 1 : 0;
    }
    return count;
}

}  // namespace kelvaro::strong
