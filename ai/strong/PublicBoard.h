#pragma once

#include <array>
#include <cstdint>

#include "game/PieceCode.h"

namespace kelvaro::strong {

// What one cell of the public board shows: 0 empty, 1..14 a face-up piece of
// that kind, Hidden a face-down piece of unknown kind.
constexpr std::int8_t Hidden = 15;
constexpr int CellValues = 16;
constexpr int WindowSize = 8;  // plain moves in the repetition window

// One plain move of the repetition window: squares 0..31 (row * 8 + col).
struct WindowMove {
    std::int8_t from = 0;
    std::int8_t to = 0;
    std::int8_t kind = 0;
};

// The position as both players see it. Face-down squares are Hidden; what
// lies under them is known only as a pool: how many pieces of each kind are
// face down somewhere. Everything the strong and easy levels decide comes
// from this board alone.
struct PublicBoard {
    std::array<std::int8_t, Squares> cells{};
    std::array<std::int8_t, CellValues> pool{};   // face-down pieces by kind 1..14
    std::array<std::int8_t, CellValues> alive{};  // pieces not captured by kind, face up or down
    std::array<std::int8_t, 2> sidePieces{};      // alive pieces of side -1 [0] and +1 [1]
    std::int8_t hiddenTotal = 0;                  // face-down squares
    std::int8_t poolTotal = 0;                    // sum of pool
    std::int8_t side = +1;                        // the side to move
    bool sidesUndecided = false;                  // nobody has flipped yet
    std::int16_t quietPlies = 0;                  // plies since the last flip or capture
    std::int8_t windowCount = 0;
    std::array<WindowMove, WindowSize> window{};  // oldest first
    std::uint64_t positionKey = 0;                // cells, pool and side to move
    std::uint64_t windowKey = 0;                  // the window as a multiset of moves
};

constexpr int SideIndex(int side) {
    return side > 0 ? 1 : 0;
}
constexpr bool IsPieceCell(int cell) {
    return cell >= 1 && cell <= KindCount;
}
constexpr bool IsOwnCell(int cell, int side) {
    return IsPieceCell(cell) && SideOfKind(cell) == side;
}
// Rank 1..7 of a kind 1..14 (1 General ... 6 Cannon, 7 Soldier).
constexpr int RankOf(int kind) {
    return kind > KindsPerSide ? kind - KindsPerSide : kind;
}
// The kind of rank r of a side.
constexpr int KindOfRank(int rank, int side) {
    return side > 0 ? rank + KindsPerSide : rank;
}
constexpr int RowOf(int square) {
    return square / Cols;
}
constexpr int ColOf(int square) {
    return square % Cols;
}

// The transposition key: the position and the repetition window together.
inline std::uint64_t SearchKey(const PublicBoard& board) {
    return board.positionKey ^ (board.windowKey * 0x9e3779b97f4a7c15ull);
}

// Keys computed from scratch; the search keeps them up to date as it moves.
std::uint64_t ComputePositionKey(const PublicBoard& board);
std::uint64_t ComputeWindowKey(const PublicBoard& board);

// How many times the plain move (from, to, kind) stands in the window; a
// third play is forbidden once it stands there twice.
int WindowOccurrences(const PublicBoard& board, int from, int to, int kind);

}  // namespace kelvaro::strong
