#pragma once

#include <array>
#include <cstdint>

#include "ai/strong/PublicBoard.h"
#include "game/Rules.h"

namespace kelvaro::strong {

enum class MoveType : std::uint8_t { Plain, Capture, Flip };

// One action on the public board. A flip names only its square (from = to);
// what turns up is the chance event the search weighs.
struct Move {
    std::int8_t from = 0;
    std::int8_t to = 0;
    MoveType type = MoveType::Plain;

    friend bool operator==(const Move&, const Move&) = default;
};

// A packed move for the transposition table and the killer slots; NoMove
// packs no real move.
constexpr std::uint16_t NoMove = 0xffff;
constexpr std::uint16_t Pack(const Move& move) {
    return static_cast<std::uint16_t>(move.from | (move.to << 5) |
                                      (static_cast<int>(move.type) << 10));
}

// Up to 16 pieces with 4 steps each, two Cannons with 4 jumps each, and the
// face-down squares: never more than 104 actions.
constexpr int MaxActions = 128;
using MoveList = std::array<Move, MaxActions>;

enum class Generate { Captures, All };

// The legal actions of the side to move, as the rules give them: steps onto
// empty neighbours (unless the repetition window forbids a third play), step
// captures by the capture table, Cannon jumps over exactly one piece onto a
// face-up enemy, and (for All) a flip of every face-down square. Returns the
// count.
int GenerateActions(const PublicBoard& board, Generate what, MoveList& list);

// Whether the side to move has any legal action at all.
bool HasAnyAction(const PublicBoard& board);

// Plays a step or a capture and hands the turn over; a plain move enters the
// repetition window.
void PlayMove(PublicBoard& board, const Move& move);

// Turns the face-down piece on square over as the given kind (taken from the
// pool) and hands the turn over.
void RevealFlip(PublicBoard& board, int square, int kind);

// The rules' capture table indexed by cell values (0..15): 1 by a step, 2 by
// a jump, 0 for anything else, empty and hidden cells included.
using CaptureCells = std::array<std::array<std::int8_t, CellValues>, CellValues>;

constexpr CaptureCells MakeCaptureCells() {
    CaptureCells cells{};
    for (int attacker = 1; attacker <= KindCount; ++attacker) {
        for (int victim = 1; victim <= KindCount; ++victim) {
            cells[attacker][victim] =
                static_cast<std::int8_t>(kCaptureTable[attacker - 1][victim - 1]);
        }
    }
    return cells;
}

inline constexpr CaptureCells kCaptureCells = MakeCaptureCells();

inline int CaptureKind(int attacker, int victim) {
    return kCaptureCells[attacker][victim];
}

constexpr std::array<std::array<std::int8_t, 4>, Squares> MakeNeighbours() {
    std::array<std::array<std::int8_t, 4>, Squares> table{};
    constexpr int kSteps[4][2] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};
    for (int square = 0; square < Squares; ++square) {
        for (int d = 0; d < 4; ++d) {
            const int row = RowOf(square) + kSteps[d][0], col = ColOf(square) + kSteps[d][1];
            table[square][d] = static_cast<std::int8_t>(OnBoard(row, col) ? row * Cols + col : -1);
        }
    }
    return table;
}

inline constexpr auto kNeighbours = MakeNeighbours();

// The neighbour of square in direction 0..3 (up, down, left, right), or -1
// off the board.
inline int Neighbour(int square, int direction) {
    return kNeighbours[square][direction];
}

}  // namespace kelvaro::strong
