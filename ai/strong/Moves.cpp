/*
 * Lists and plays actions on the public board while keeping its hash keys in step. GenerateActions
 * collects steps, step captures, Cannon jumps and flips for the side to move. PlayMove and
 * RevealFlip apply one, writing cells only through SetCell so positionKey follows, and both end
 * with PassTurn. Plain moves enter a sliding window that AddStepActions checks to withhold a third
 * repeat.
 */
#include "ai/strong/Moves.h"

#include "ai/strong/Zobrist.h"

namespace kelvaro::strong {
namespace {

void AddStepActions(const PublicBoard& board, int from, int kind, Generate what, MoveList& list,
                    int& count) {
    for (int d = 0; d < 4; ++d) {
        const int to = kNeighbours[from][d];
        if (to < 0) continue;
        const int target = board.cells[to];
        if (target == 0) {
            // Captures-only generation skips plain steps, and a step already played twice in the
            // window is not offered.
            if (what == Generate::All && WindowOccurrences(board, from, to, kind) < 2) {
                list[count++] = {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                                 MoveType::Plain};
            }
        } else if (CaptureKind(kind, target) == 1) {
            // Only a step capture (table value 1) is added here; Cannon jumps come from
            // AddJumpActions.
            list[count++] = {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                             MoveType::Capture};
        }
    }
}

// A Cannon's jumps: along each line, past the first occupied square (the
// screen), onto the next occupied square if it holds a face-up enemy.
void AddJumpActions(const PublicBoard& board, int from, int kind, MoveList& list, int& count) {
    for (int d = 0; d < 4; ++d) {
        int square = kNeighbours[from][d];
        while (square >= 0 && board.cells[square] == 0) square = kNeighbours[square][d];
        if (square < 0) continue;
        // Step past the screen, which may be any occupied square, face down included, then seek
        // the first occupied square beyond it.
        square = kNeighbours[square][d];
        while (square >= 0 && board.cells[square] == 0) square = kNeighbours[square][d];
        if (square < 0) continue;
        const int target = board.cells[square];
        if (CaptureKind(kind, target) == 2) {
            list[count++] = {static_cast<std::int8_t>(from), static_cast<std::int8_t>(square),
                             MoveType::Capture};
        }
    }
}

void PushWindow(PublicBoard& board, const WindowMove& move) {
    // A full window drops its oldest move; windowKey is a sum of move keys, so subtracting the
    // dropped one keeps it matching the window.
    if (board.windowCount == WindowSize) {
        board.windowKey -= WindowMoveKey(board.window[0]);
        for (int i = 1; i < WindowSize; ++i) board.window[i - 1] = board.window[i];
        --board.windowCount;
    }
    board.window[board.windowCount++] = move;
    board.windowKey += WindowMoveKey(move);
}

void PassTurn(PublicBoard& board) {
    board.side = static_cast<std::int8_t>(-board.side);
    board.positionKey ^= kZobrist.sideToMove;
}

void SetCell(PublicBoard& board, int square, int cell) {
    // The old cell's key must be removed before the assignment erases that value, so positionKey
    // always matches cells.
    board.positionKey ^= kZobrist.cell[square][board.cells[square]] ^ kZobrist.cell[square][cell];
    board.cells[square] = static_cast<std::int8_t>(cell);
}

}  // namespace

int GenerateActions(const PublicBoard& board, Generate what, MoveList& list) {
    int count = 0;
    for (int square = 0; square < Squares; ++square) {
        const int cell = board.cells[square];
        if (!IsOwnCell(cell, board.side)) continue;
        AddStepActions(board, square, cell, what, list, count);
        if (IsCannonKind(cell)) AddJumpActions(board, square, cell, list, count);
    }
    // Flips are offered only while the pool still holds a kind to draw.
    if (what == Generate::All && board.poolTotal > 0) {
        for (int square = 0; square < Squares; ++square) {
            if (board.cells[square] == Hidden) {
                list[count++] = {static_cast<std::int8_t>(square), static_cast<std::int8_t>(square),
                                 MoveType::Flip};
            }
        }
    }
    return count;
}

bool HasAnyAction(const PublicBoard& board) {
    // A face-down square with a nonempty pool always allows a flip, so no list is built.
    if (board.hiddenTotal > 0 && board.poolTotal > 0) return true;
    MoveList list;
    return GenerateActions(board, Generate::All, list) > 0;
}

void PlayMove(PublicBoard& board, const Move& move) {
    // Both cells are read before SetCell overwrites them.
    const int kind = board.cells[move.from];
    const int victim = board.cells[move.to];
    SetCell(board, move.from, 0);
    SetCell(board, move.to, kind);
    if (IsPieceCell(victim)) {
        --board.alive[victim];
        --board.sidePieces[SideIndex(SideOfKind(victim))];
        board.quietPlies = 0;
    } else {
        ++board.quietPlies;
        PushWindow(board, {move.from, move.to, static_cast<std::int8_t>(kind)});
    }
    PassTurn(board);
}

void RevealFlip(PublicBoard& board, int square, int kind) {
    SetCell(board, square, kind);
    // Swap the key for the old count for the new one before decrementing: with 3 left, the key for
    // 3 goes out and the key for 2 comes in.
    board.positionKey ^= PoolKey(kind, board.pool[kind]) ^ PoolKey(kind, board.pool[kind] - 1);
    --board.pool[kind];
    --board.poolTotal;
    --board.hiddenTotal;
    board.quietPlies = 0;
    PassTurn(board);
}

}  // namespace kelvaro::strong
