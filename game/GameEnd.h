#pragma once

// The end of a game with every rule applied: a side that has lost its last
// piece has lost; a position where neither side can ever capture again, or
// QuietPlyLimit plies in a row without a flip or a capture, is drawn; and
// the side to move with no flip and no move has lost.

#include <cstdint>

#include "game/Game.h"

namespace kelvaro {

// The result JudgeGame adds to those of GameResult (0 going on, 1 the
// human's side has lost, 2 the computer's side has lost).
constexpr int ResultDraw = 3;

// How a game ended.
enum class GameEnd : std::uint8_t {
    None,          // it goes on
    Captured,      // a side lost its last piece
    NoAction,      // the side to move had no flip and no move, and lost
    NoProgress,    // QuietPlyLimit plies without a flip or a capture: drawn
    DeadPosition,  // nothing face down and no capture possible ever again: drawn
    MaxPlies,      // cut off by a runner's ply limit (self-play); the rules never give it
};

struct Outcome {
    int result = ResultOngoing;
    GameEnd end = GameEnd::None;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The game's result and how it came about, testing in this order: a side
// without pieces (GameResult), a dead position, the quiet-ply limit, the
// side to move without an action. Nothing ends while the sides are
// undecided. In a two-player game the first flipper's side stands for the
// human's and the other for the computer's, as in GameResult.
Outcome JudgeGame(const Game& game);

// The winning side's code for a result of JudgeGame: 0 for a draw or a game
// going on.
int WinningSide(const Game& game, int result);

// Whether the side to move has a legal flip or move.
bool HasAnyAction(const Game& game);

// Both sides have pieces, no face-down piece is left and no piece of either
// side can ever capture a piece of the other: by the capture table, a Cannon counting as able to
// capture while at least three pieces are on the board (two to jump between
// and one to jump over).
bool IsDeadPosition(const Position& position);

}  // namespace kelvaro
