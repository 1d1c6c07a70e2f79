/*
 * Validates a Game against its board by scanning every cell once. IsWellFormedCell checks the
 * cells, and CheckInvariants tallies occupied squares, face-down squares and pieces per kind.
 * CheckInvariants then compares these tallies with faceDownCount, piecesOnBoard, the remaining
 * counts per side, the per-kind quotas and the range of recentCount. It returns an AssertionResult
 * that carries the first mismatch found, so ASSERT_TRUE(CheckInvariants(game)) prints what
 * disagreed.
 */
#pragma once

// The invariants that hold after a deal and after every approved flip or
// move: every cell is a well-formed piece code and the counters agree with
// the board. Shared by the rules, computer and application tests.

#include <gtest/gtest.h>

#include <array>

#include "game/Game.h"

namespace kelvaro::testing {

inline bool IsWellFormedCell(PieceCode cell) {
    // Code 0 is an empty square.
    if (cell == 0) return true;
    const int kind = KindOf(cell);
    // A nonzero code is well formed only if it equals the face-up or face-down code of the kind it
    // decodes to, and that kind lies in 1..KindCount.
    const bool validState = cell == FaceUpCode(kind) || cell == FaceDownCode(kind);
    return validState && kind >= 1 && kind <= KindCount;
}

inline ::testing::AssertionResult CheckInvariants(const Game& game) {
    // Indexed by kind; slot 0 stays unused because empty cells are skipped.
    std::array<int, KindCount + 1> onBoard{};
    int faceDown = 0;
    int occupied = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            if (!IsWellFormedCell(cell)) {
                return ::testing::AssertionFailure()
                       << "malformed cell " << cell << " at (" << row << ", " << col << ")";
            }
            if (!IsOccupied(cell)) continue;
            ++occupied;
            faceDown += IsFaceDownCode(cell) ? 1 : 0;
            ++onBoard[KindOf(cell)];
        }
    }
    if (game.faceDownCount != faceDown) {
        return ::testing::AssertionFailure()
               << "faceDownCount " << game.faceDownCount << ", board has " << faceDown;
    }
    if (game.piecesOnBoard != occupied) {
        return ::testing::AssertionFailure()
               << "piecesOnBoard " << game.piecesOnBoard << ", board has " << occupied;
    }
    int remainingSum = 0;
    for (int i = 0; i < KindsPerSide; ++i) {
        remainingSum += game.remainingPlus[i] + game.remainingMinus[i];
        // remainingMinus[i] must match kind 1 + i on the board and remainingPlus[i] kind 8 + i.
        // For example, i = 6 compares kind 7 and kind 14.
        if (game.remainingMinus[i] != onBoard[1 + i] || game.remainingPlus[i] != onBoard[8 + i]) {
            return ::testing::AssertionFailure()
                   << "remaining of kinds " << 1 + i << "/" << 8 + i << " is "
                   << game.remainingMinus[i] << "/" << game.remainingPlus[i] << ", board has "
                   << onBoard[1 + i] << "/" << onBoard[8 + i];
        }
    }
    // Both sides' remaining counts together must add up to the number of occupied squares.
    if (remainingSum != occupied) {
        return ::testing::AssertionFailure()
               << "remaining counts sum to " << remainingSum << ", board has " << occupied;
    }
    // No kind may appear more often than its quota in kKindCount.
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (onBoard[kind] > kKindCount[kind - 1]) {
            return ::testing::AssertionFailure() << "kind " << kind << " occurs " << onBoard[kind]
                                                 << " times, at most " << kKindCount[kind - 1];
        }
    }
    // recentCount must stay within 0..RecentWindow.
    if (game.recentCount < 0 || game.recentCount > RecentWindow) {
        return ::testing::AssertionFailure() << "recentCount " << game.recentCount;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kelvaro::testing
