#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ai/Levels.h"
#include "ai/SelfPlay.h"
#include "game/Game.h"

namespace kelvaro {

// A player of a match between levels: a level 0..2, or the random player.
constexpr int RandomPlayer = -1;

struct LevelMatchOptions {
    GameSeries series;
    std::array<int, 2> players = {LevelStrong, LevelNormal};  // A and B
    std::int64_t strongBudget = DefaultStrongBudget;
};

struct LevelGameRecord {
    int winner = 0;   // side code of the winner, 0 for a draw
    int sideOfA = 0;  // the side player A played (0 if nobody flipped)
    int plies = 0;
    GameEnd end = GameEnd::MaxPlies;
};

// Called after every turn of a level with the player (0 for A, 1 for B) and
// the seconds the choice took.
using TurnTimer = std::function<void(int player, double seconds)>;

// Plays game number gameIndex of a match in the game's own flow: dealt with
// the clock reading options.series.clock + gameIndex, each turn chosen with
// that reading plus the ply number, UpdateCannonWeight after every action and
// JudgeGame after it, so a game ends by every end rule, draws included, or
// at the ply limit. Player A makes the first flip of the even-numbered
// games, player B of the odd ones. A level that finds nothing to play loses.
// Leaves the clock override set.
LevelGameRecord PlayLevelGame(Game& game, int gameIndex, const LevelMatchOptions& options,
                              LevelEngines& engines, const TurnTimer& timer = {});

// The result of a match for player A, with the Elo difference it implies.
struct MatchScore {
    int wins = 0, draws = 0, losses = 0;
    double score = 0.0;   // (wins + draws / 2) / games
    double elo = 0.0;     // -400 log10(1 / score - 1)
    double eloLow = 0.0;  // the same of the 95 % bounds of the score
    double eloHigh = 0.0;
    bool eloBounded = false;  // false when a bound is 0 or 1 (Elo infinite)
    bool lowBounded = false;
    bool highBounded = false;
};

// Score and Elo difference of W/D/L. The 95 % interval of the score is
// score +- 1.96 s / sqrt(n), s the standard deviation of the per-game result
// (1, 1/2 or 0), and each bound is turned into Elo by the same formula.
MatchScore ScoreMatch(int wins, int draws, int losses);

}  // namespace kelvaro
