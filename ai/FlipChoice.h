#pragma once

#include "game/Game.h"

namespace kelvaro {

// The score of a square that is not face down, and the result of ChooseFlip
// when no square is.
constexpr int NotFaceDownScore = -10000;
// The target fields of a chosen flip: never a square, so never a legal move.
constexpr int FlipTargetMarker = 100;

// Rates every face-down square (flipScore), picks the best with coin tosses
// between equal scores (reseeding the generator from the clock first) and
// leaves it in moveFromRow, moveFromCol with 100, 100 as target. Returns its
// score, NotFaceDownScore when no square is face down.
int ChooseFlip(Game& game);

// Counts the face-up and face-down pieces by kind into the census arrays and
// resets every flipScore to NotFaceDownScore: the first step of ChooseFlip,
// which the two ratings below rely on.
void TakeFlipCensus(Game& game);

// The expected material change of flipping (row, col) against its face-up
// neighbours, plus a crowd term per face-down neighbour; empty neighbours are
// rated as if face down, with half the weight per step, down to depth 4.
int RateFlipSquare(Game& game, int row, int col, int depth);

// For the face-up Cannon on (row, col): adjusts the flipScore of the
// face-down squares next to it and of those it could jump onto, following
// further jumps down to depth 3. Returns the value of its jumps.
int RateCannonLines(Game& game, int row, int col, int depth);

// A trial jump: the Cannon's square becomes empty and the target gets the
// Cannon. RestoreCannon puts both squares back.
void PlaceCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                 int cannonKind, int cannonState);
void RestoreCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                   int targetKind, int targetState, int cannonKind, int cannonState);

}  // namespace kelvaro
