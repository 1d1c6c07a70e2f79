#pragma once

#include <array>
#include <cstdint>

#include "game/PieceCode.h"

namespace kelvaro {

// MakeMove actions.
constexpr int ActionFlip = 0;
constexpr int ActionMove = 1;

// GameResult values.
constexpr int ResultOngoing = 0;
constexpr int ResultHumanLost = 1;
constexpr int ResultHumanWon = 2;

constexpr int RecentWindow = 8;  // plain moves that forbid a third repetition

using Board = std::array<std::array<PieceCode, Cols>, Rows>;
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

// The whole state of one game: board, rule tables, counters, the move
// hand-over fields and the computer's working tables.
// Everything is a fixed array inside the object; nothing is allocated.
class Game {
  public:
    Game();

    // Fills the rule tables, resets the counters and deals the 32 pieces face
    // down, seeding the generator from the clock.
    void Deal();
    // The first step of Deal alone: the standard rule tables and full
    // remaining counts. Tools and tests that set up a position use it too.
    void FillRuleTables();

    bool IsFaceDown(int row, int col) const;
    // 2 for neighbours, 3 for one occupied square strictly between on a line,
    // 0 otherwise.
    int LineRelation(int fromRow, int fromCol, int toRow, int toCol) const;
    bool IsLegalMove(int fromRow, int fromCol, int toRow, int toCol) const;
    // Applies an approved flip or move and passes the turn. It checks no
    // rule; given something unapproved it still keeps every index in range
    // and never writes a malformed cell (see Game.cpp).
    void MakeMove(int action, int fromRow, int fromCol, int toRow, int toCol, bool inSearch);

    // The first flip of a game decides the sides: the flipper takes the side
    // of the piece under (row, col), and sideToMove is set to that side so
    // that the flip's own toggle hands the turn to the other player. Call it
    // just before MakeMove(ActionFlip, ...); it does nothing once the sides
    // are decided.
    void TakeSidesOnFirstFlip(int row, int col, bool computerFlips);

    // The capture table entry for attacker and victim kinds (1 by a step, 2
    // by a jump, 0 not), 0 when either is not a piece kind (1..14), so a
    // malformed cell can never index past the table.
    int CaptureRule(int attacker, int victim) const;

    // Material balance from the computer's point of view.
    int Evaluate() const;
    void UpdateCannonWeight();
    // 0 going on, 1 the human (the side other than computerSide) has lost,
    // 2 the human has won.
    int GameResult() const;

    // Recomputes faceDownCount, piecesOnBoard, remainingPlus and
    // remainingMinus from the board, so the counters agree with it again
    // after the board was set from outside (take-back, a loaded position).
    void RecountPieces();

    // Fields, in this order. Rows and columns are 0..3 and 0..7.
    bool sidesUndecided = false;
    std::int32_t faceDownCount = 0;
    std::int32_t piecesOnBoard = 0;
    Board board{};
    std::int32_t sideToMove = +1;
    std::int32_t moveFromRow = 0;
    std::int32_t moveFromCol = 0;
    std::int32_t moveToRow = 0;
    std::int32_t moveToCol = 0;
    KindCounts remainingPlus{};   // kinds 8 + i not yet captured
    KindCounts remainingMinus{};  // kinds 1 + i not yet captured
    std::int32_t computerSide = +1;
    std::int32_t recentCount = 0;
    std::array<RecentMove, RecentWindow> recentMoves{};
    KindCounts kindValue{};
    std::array<std::array<std::int32_t, KindCount>, KindCount> captureTable{};
    std::array<std::int32_t, KindCount> kindCount{};
    std::array<std::int32_t, 12> distanceDivisor{};
    std::int32_t cannonWeight = 3;
    std::array<std::array<std::int32_t, Cols>, Rows> flipScore{};
    KindCounts faceUpPlus{};
    KindCounts faceDownPlus{};
    KindCounts faceUpMinus{};
    KindCounts faceDownMinus{};

  private:
    void RecordRecentMove(const RecentMove& move);
    // Occupied squares strictly between two squares of one row or column.
    int OccupiedBetween(int fromRow, int fromCol, int toRow, int toCol) const;
};

// The rule tables every deal fills, shared with tools and tests.
extern const std::array<std::array<std::int32_t, KindCount>, KindCount> kCaptureTable;
extern const std::array<std::int32_t, KindCount> kKindCount;
extern const KindCounts kKindValue;
extern const std::array<std::int32_t, 12> kDistanceDivisor;

}  // namespace kelvaro
