#pragma once

#include <array>
#include <cstdint>

#include "game/Action.h"
#include "game/PieceCode.h"
#include "game/Position.h"
#include "game/Rules.h"

namespace kelvaro {

// MakeMove actions.
constexpr int ActionFlip = 0;
constexpr int ActionMove = 1;

// GameResult values.
constexpr int ResultOngoing = 0;
constexpr int ResultHumanLost = 1;
constexpr int ResultHumanWon = 2;

// A position together with the operations of the rules on it. Game adds no
// data of its own: copying, comparing or storing a game's state is done with
// its Position.
class Game : public Position {
  public:
    Game() = default;
    explicit Game(const Position& position) : Position(position) {}

    // Resets the counters and deals the 32 pieces face down, seeding the
    // generator from the clock.
    void Deal();
    // The first step of Deal alone: every piece of both sides still to be
    // captured (full remaining counts). Tests that set up a position use it
    // too.
    void SetFullMaterial();

    bool IsFaceDown(int row, int col) const;
    // 2 for neighbours, 3 for one occupied square strictly between on a line,
    // 0 otherwise.
    int LineRelation(int fromRow, int fromCol, int toRow, int toCol) const;
    bool IsLegalMove(int fromRow, int fromCol, int toRow, int toCol) const;
    // Whether the move is illegal only because it has been played twice
    // within the recent-move window already.
    bool RefusedForRepetition(int fromRow, int fromCol, int toRow, int toCol) const;
    // Applies an approved flip or move and passes the turn. It checks no
    // rule; given something unapproved it still keeps every index in range
    // and never writes a malformed cell (see Game.cpp). A real play
    // (inSearch false) also records a plain move in the repetition window
    // and keeps quietPlies: a flip or a capture sets it to 0, a plain move
    // adds 1. The search's trial moves touch neither, so its judgement is
    // the same whatever the count stands at.
    void MakeMove(int action, int fromRow, int fromCol, int toRow, int toCol, bool inSearch);

    // The first flip of a game decides the sides: the flipper takes the side
    // of the piece under (row, col), and sideToMove is set to that side so
    // that the flip's own toggle hands the turn to the other player. Call it
    // just before MakeMove(ActionFlip, ...); it does nothing once the sides
    // are decided.
    void TakeSidesOnFirstFlip(int row, int col, bool computerFlips);

    // Plays an action for the side to move the way the game flow does: a
    // flip first settles undecided sides (computerActs: the computer is the
    // flipper), then the action is made and the Cannon weight brought up to
    // date. Checks no rule; ActionKind::None plays nothing.
    void PlayAction(const Action& action, bool computerActs);

    // The capture table entry for attacker and victim kinds (1 by a step, 2
    // by a jump, 0 not), 0 when either is not a piece kind (1..14), so a
    // malformed cell can never index past the table.
    static int CaptureRule(int attacker, int victim);

    // Material balance from the computer's point of view.
    int Evaluate() const;
    void UpdateCannonWeight();
    // Whether a side has lost its last piece: 0 going on, 1 the human (the
    // side other than computerSide) has lost, 2 the human has won. Only the
    // first of the end rules; JudgeGame (GameEnd.h) applies them all.
    int GameResult() const;

    // Recomputes faceDownCount, piecesOnBoard, remainingPlus and
    // remainingMinus from the board, so the counters agree with it again
    // after the board was set from outside (take-back, a loaded position).
    void RecountPieces();

  private:
    void RecordRecentMove(const RecentMove& move);
    bool RepeatedTooOften(int fromRow, int fromCol, int toRow, int toCol) const;
    // Every rule of a move but the repetition limit.
    bool FollowsMoveRules(int fromRow, int fromCol, int toRow, int toCol) const;
    // Occupied squares strictly between two squares of one row or column.
    int OccupiedBetween(int fromRow, int fromCol, int toRow, int toCol) const;
};

}  // namespace kelvaro
