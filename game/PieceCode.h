#pragma once

#include <cstdint>

namespace kelvaro {

// One board cell: bits 0..3 the kind (0 none, 1..7 side -1, 8..14 side +1),
// bits 4..7 the state. Only 0, 16 + kind and 32 + kind occur.
using PieceCode = std::uint32_t;

constexpr int StateEmpty = 0;
constexpr int StateFaceUp = 1;
constexpr int StateFaceDown = 2;

constexpr int KindCount = 14;    // kinds 1..14
constexpr int KindsPerSide = 7;  // ranks 1..7
constexpr int Rows = 4;
constexpr int Cols = 8;
constexpr int Squares = Rows * Cols;

constexpr int KindOf(PieceCode code) {
    return static_cast<int>(code & 15u);
}
constexpr int StateOf(PieceCode code) {
    return static_cast<int>((code >> 4) & 15u);
}

constexpr bool IsFaceDownCode(PieceCode code) {
    return StateOf(code) == StateFaceDown;
}
constexpr bool IsFaceUpCode(PieceCode code) {
    return StateOf(code) == StateFaceUp;
}
constexpr bool IsOccupied(PieceCode code) {
    return StateOf(code) != StateEmpty;
}

// The side that owns a kind, from the kind alone: -1 for 1..7, +1 for 8..14.
constexpr int SideOfKind(int kind) {
    return kind >= 8 ? +1 : -1;
}
// The opponent of side -1 or +1 (anything else counts as -1).
constexpr int OtherSide(int side) {
    return side == -1 ? +1 : -1;
}
constexpr bool IsCannonKind(int kind) {
    return kind == 6 || kind == 13;
}

constexpr PieceCode FaceUpCode(int kind) {
    return static_cast<PieceCode>(16 + kind);
}
constexpr PieceCode FaceDownCode(int kind) {
    return static_cast<PieceCode>(32 + kind);
}

constexpr bool OnBoard(int row, int col) {
    return row >= 0 && row < Rows && col >= 0 && col < Cols;
}

}  // namespace kelvaro
