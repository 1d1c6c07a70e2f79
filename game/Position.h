#pragma once

#include <array>
#include <cstdint>

#include "game/PieceCode.h"

namespace kelvaro {

constexpr int RecentWindow = 8;  // plain moves that forbid a third repetition

using Board = std::array<std::array<PieceCode, Cols>, Rows>;
// One count per rank (1..7 at index 0..6) of one side.
using KindCounts = std::array<std::int32_t, KindsPerSide>;

// One plain move (onto an empty square) in the repetition window.
struct RecentMove {
    std::int32_t fromRow = 0;
    std::int32_t fromCol = 0;
    std::int32_t toRow = 0;
    std::int32_t toCol = 0;
    std::int32_t kind = 0;

    friend bool operator==(const RecentMove&, const RecentMove&) = default;
};

// The entry of a piece kind in a pair of per-side count arrays (kinds 1..7 in
// minus, 8..14 in plus), or nullptr for a value that is not a kind: the one
// mapping from kinds to their counts that every tally goes through.
template <typename Counts>
constexpr auto* CountOfKind(Counts& plus, Counts& minus, int kind) {
    using Entry = decltype(&minus[0]);
    if (kind >= 1 && kind <= KindsPerSide) return Entry{&minus[kind - 1]};
    if (kind > KindsPerSide && kind <= KindCount) return Entry{&plus[kind - KindsPerSide - 1]};
    return Entry{nullptr};
}

// Everything the rules need to know about a game at one moment: the board,
// whose turn it is, who plays which side, the counters that follow the board
// and the repetition window. A plain value: copy it to keep a position,
// compare it with == to see whether anything changed.
struct Position {
    // Rows and columns are 0..3 and 0..7.
    Board board{};
    std::int32_t sideToMove = +1;
    std::int32_t computerSide = +1;
    bool sidesUndecided = false;  // until the first flip nobody owns a side
    std::int32_t faceDownCount = 0;
    std::int32_t piecesOnBoard = 0;
    // What a Cannon is worth on top of its value: 3 while most pieces are
    // face down, 1 once most are face up (UpdateCannonWeight).
    std::int32_t cannonWeight = 3;
    KindCounts remainingPlus{};    // kinds 8 + i not yet captured
    KindCounts remainingMinus{};   // kinds 1 + i not yet captured
    std::int32_t recentCount = 0;  // entries of recentMoves in use, oldest first
    std::array<RecentMove, RecentWindow> recentMoves{};
    // Plies played in a row without a flip or a capture: the game is drawn
    // when it reaches QuietPlyLimit. Only real plays count them, never the
    // computer's trial moves.
    std::int32_t quietPlies = 0;

    // The remaining count that holds a piece kind (1..7 in remainingMinus,
    // 8..14 in remainingPlus), or nullptr for a value that is not a kind.
    std::int32_t* RemainingCountOf(int kind);
    const std::int32_t* RemainingCountOf(int kind) const;

    friend bool operator==(const Position&, const Position&) = default;
};

// Calls visit(name, member) for every field of Position, in the order they
// are declared, with a pointer to the member: the one list of a position's
// fields, for whatever reads, writes or compares positions field by field.
template <typename Visit>
constexpr void ForEachPositionField(Visit&& visit) {
    visit("board", &Position::board);
    visit("sideToMove", &Position::sideToMove);
    visit("computerSide", &Position::computerSide);
    visit("sidesUndecided", &Position::sidesUndecided);
    visit("faceDownCount", &Position::faceDownCount);
    visit("piecesOnBoard", &Position::piecesOnBoard);
    visit("cannonWeight", &Position::cannonWeight);
    visit("remainingPlus", &Position::remainingPlus);
    visit("remainingMinus", &Position::remainingMinus);
    visit("recentCount", &Position::recentCount);
    visit("recentMoves", &Position::recentMoves);
    visit("quietPlies", &Position::quietPlies);
}

inline std::int32_t* Position::RemainingCountOf(int kind) {
    return CountOfKind(remainingPlus, remainingMinus, kind);
}
inline const std::int32_t* Position::RemainingCountOf(int kind) const {
    return CountOfKind(remainingPlus, remainingMinus, kind);
}

// Fails to compile when a field is added to Position or taken away: then
// ForEachPositionField must be brought up to date with it.
constexpr bool kPositionFieldListIsComplete = [] {
    [[maybe_unused]] const auto& [board, sideToMove, computerSide, sidesUndecided, faceDownCount,
                                  piecesOnBoard, cannonWeight, remainingPlus, remainingMinus,
                                  recentCount, recentMoves, quietPlies] = Position{};
    return true;
}();

}  // namespace kelvaro
