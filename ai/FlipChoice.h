#pragma once

#include <array>
#include <cstdint>

#include "game/Game.h"

namespace kelvaro {

// The score of a square that is not face down, and the result of ChooseFlip
// when no square is.
constexpr int NotFaceDownScore = -10000;

using SquareScores = std::array<std::array<std::int32_t, Cols>, Rows>;

// The face-down pieces on the board by rank, per side: what a flip may turn
// up.
struct FlipCensus {
    KindCounts faceDownPlus{};
    KindCounts faceDownMinus{};
};

// The flip choice's working tables: the census it rates against and the
// score of every square.
struct FlipAnalysis {
    FlipCensus census;
    SquareScores score{};
};

// The square ChooseFlip picked, its score (NotFaceDownScore when no square is
// face down: the pick is then some square that is not) and every square's
// score.
struct FlipChoice {
    int row = 0;
    int col = 0;
    int score = NotFaceDownScore;
    SquareScores scores{};
};

// Rates every face-down square and picks the best with coin tosses between
// equal scores, reseeding the generator from the clock first. The game is
// left as it was found.
FlipChoice ChooseFlip(Game& game);

// Counts the face-down pieces by kind into the census and resets
// every score to NotFaceDownScore: the first step of ChooseFlip, which the
// two ratings below rely on.
void TakeFlipCensus(const Game& game, FlipAnalysis& analysis);

// The expected material change of flipping (row, col) against its face-up
// neighbours, plus a crowd term per face-down neighbour; empty neighbours are
// rated as if face down, with half the weight per step, down to depth 4.
int RateFlipSquare(Game& game, const FlipAnalysis& analysis, int row, int col, int depth);

// For the face-up Cannon on (row, col): adjusts the score of the face-down
// squares next to it and of those it could jump onto, following further
// jumps down to depth 3. Returns the value of its jumps.
int RateCannonLines(Game& game, FlipAnalysis& analysis, int row, int col, int depth);

// A trial jump: the Cannon's square becomes empty and the target gets the
// Cannon. RestoreCannon puts both squares back.
void PlaceCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                 int cannonKind, int cannonState);
void RestoreCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                   int targetKind, int targetState, int cannonKind, int cannonState);

}  // namespace kelvaro
