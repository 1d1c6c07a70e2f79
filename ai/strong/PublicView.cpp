/*
 * Turns a full game Position into the PublicBoard the search reads, masking the kind of every
 * face-down cell first. From the face-up counts and the position's remaining counts it derives how
 * many of each kind are alive and how many of those wait face down in the pool. It sums them per
 * side, then copies the side to move, the clamped quiet-ply count and the valid window moves
 * before computing both keys.
 */
#include "ai/strong/PublicView.h"

#include <algorithm>

#include "game/Rules.h"

namespace kelvaro::strong {
namespace {

// The cell as a player sees it: face-down cells lose their kind here.
std::int8_t VisibleCell(PieceCode code) {
    // Checked before the face-up test, so the kind under a face-down code is never read.
    if (IsFaceDownCode(code)) return Hidden;
    if (!IsFaceUpCode(code)) return 0;
    return static_cast<std::int8_t>(KindOf(code));
}

std::int8_t SquareOf(int row, int col) {
    return static_cast<std::int8_t>(row * Cols + col);
}

void CopyWindow(const Position& position, PublicBoard& board) {
    const int count = std::clamp(position.recentCount, 0, WindowSize);
    board.windowCount = 0;
    for (int i = 0; i < count; ++i) {
        const RecentMove& move = position.recentMoves[i];
        const bool steps =
            OnBoard(move.fromRow, move.fromCol) && OnBoard(move.toRow, move.toCol) &&
            std::abs(move.fromRow - move.toRow) + std::abs(move.fromCol - move.toCol) == 1;
        // Only a step between neighbours can stand in the window of a real game.
        if (!steps || move.kind < 1 || move.kind > KindCount) continue;
        // Skipped entries leave no gap, because windowCount grows only for kept moves.
        board.window[board.windowCount++] = {SquareOf(move.fromRow, move.fromCol),
                                             SquareOf(move.toRow, move.toCol),
                                             static_cast<std::int8_t>(move.kind)};
    }
}

}  // namespace

PublicBoard BuildPublicBoard(const Position& position) {
    PublicBoard board;
    for (int square = 0; square < Squares; ++square) {
        board.cells[square] = VisibleCell(position.board[RowOf(square)][ColOf(square)]);
    }
    std::array<int, CellValues> faceUp{};
    for (const std::int8_t cell : board.cells) {
        if (cell == Hidden) ++board.hiddenTotal;
        if (IsPieceCell(cell)) ++faceUp[cell];
    }
    for (int rank = 1; rank <= KindsPerSide; ++rank) {
        const int minus = KindOfRank(rank, -1), plus = KindOfRank(rank, +1);
        // Alive is kept between the face-up count and five more, so the pool below stays 0..5;
        // remaining 3 with 4 face up gives alive 4 and pool 0.
        board.alive[minus] = static_cast<std::int8_t>(
            std::clamp(position.remainingMinus[rank - 1], faceUp[minus], faceUp[minus] + 5));
        board.alive[plus] = static_cast<std::int8_t>(
            std::clamp(position.remainingPlus[rank - 1], faceUp[plus], faceUp[plus] + 5));
    }
    for (int kind = 1; kind <= KindCount; ++kind) {
        board.pool[kind] = static_cast<std::int8_t>(board.alive[kind] - faceUp[kind]);
        board.poolTotal = static_cast<std::int8_t>(board.poolTotal + board.pool[kind]);
        board.sidePieces[SideIndex(SideOfKind(kind))] = static_cast<std::int8_t>(
            board.sidePieces[SideIndex(SideOfKind(kind))] + board.alive[kind]);
    }
    board.side = static_cast<std::int8_t>(position.sideToMove > 0 ? +1 : -1);
    board.sidesUndecided = position.sidesUndecided;
    // Clamped so that a count past the limit reads as the limit itself.
    board.quietPlies = static_cast<std::int16_t>(std::clamp(position.quietPlies, 0, QuietPlyLimit));
    CopyWindow(position, board);
    board.positionKey = ComputePositionKey(board);
    board.windowKey = ComputeWindowKey(board);
    return board;
}

}  // namespace kelvaro::strong
