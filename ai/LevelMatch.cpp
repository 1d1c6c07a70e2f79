/*
 * Plays numbered games between two levels, or a level and a random player, and scores the results.
 * Each game is dealt from a clock reading and gets its own random generator and a fresh
 * ComputerMemory, shared by both levels' turns. Each ply goes to player A or B by the side to
 * move, or alternately by game number before the first flip. Once a flip decides the sides, the
 * record notes which side A plays. RecordEndAfterPly ends the game early, otherwise the ply limit
 * does. ScoreMatch turns win, draw and loss counts into a score with a 95 % interval and Elo
 * values.
 */
#include "ai/LevelMatch.h"

#include <chrono>
#include <cmath>
#include <random>

#include "game/Random.h"

namespace kelvaro {
namespace {

// The player (0 A, 1 B) who acts now; before the first flip, the game's
// first flipper.
int PlayerToAct(const Game& game, int gameIndex, int sideOfA) {
    // Before any flip, even games give A the first action and odd games give B.
    if (game.sidesUndecided) return gameIndex % 2;
    return game.sideToMove == sideOfA ? 0 : 1;
}

double EloOf(double score) {
    // Needs 0 < score < 1. For example, 0.75 gives -400 log10(1/3), about +191.
    return -400.0 * std::log10(1.0 / score - 1.0);
}

}  // namespace

LevelGameRecord PlayLevelGame(Game& game, int gameIndex, const LevelMatchOptions& options,
                              LevelEngines& engines, const TurnTimer& timer) {
    const std::uint32_t dealClock = DealNumberedGame(game, options.series.clock, gameIndex);
    std::mt19937 rng = RandomPlayerGenerator(options.series.seed, gameIndex);
    // One memory serves both levels for the whole game.
    ComputerMemory memory;

    LevelGameRecord record;
    for (int ply = 0; ply < options.series.maxPlies; ++ply) {
        const bool firstFlip = game.sidesUndecided;
        const int player = PlayerToAct(game, gameIndex, record.sideOfA);
        const int level = options.players[player];
        bool played = false;
        if (level == RandomPlayer) {
            const Action action = PickRandomAction(game, rng);
            game.PlayAction(action, false);
            played = !action.IsNone();
        } else {
            // Each level plays the side to move as "the computer".
            if (!game.sidesUndecided) game.computerSide = game.sideToMove;
            // Ply 3 of a game dealt at clock 5000 runs with the reading 5003.
            SetClockOverride(dealClock + static_cast<std::uint32_t>(ply));
            const auto start = std::chrono::steady_clock::now();
            played = !PlayLevelTurn(game, memory, {level, options.strongBudget}, engines).IsNone();
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            // Only level turns are timed, and only when a timer was given.
            if (timer) timer(player, spent.count());
        }
        // The flip handed the turn over: the flipper plays the other side. (A
        // ply that played nothing changed nothing, so this waits for a flip.)
        if (firstFlip && !game.sidesUndecided) {
            // After the flip, sideToMove is the other player's side, so the flipper holds its
            // opposite. If A flips and B is to move as -1, A plays +1.
            const int flipperSide = OtherSide(game.sideToMove);
            record.sideOfA = player == 0 ? flipperSide : OtherSide(flipperSide);
        }
        if (RecordEndAfterPly(game, played, ply, record)) return record;
    }
    // The winner stays 0 and the end stays MaxPlies.
    record.plies = options.series.maxPlies;
    return record;
}

MatchScore ScoreMatch(int wins, int draws, int losses) {
    MatchScore match;
    match.wins = wins;
    match.draws = draws;
    match.losses = losses;
    const int games = wins + draws + losses;
    // With no games, every field stays zero and unbounded.
    if (games == 0) return match;
    const double n = games;
    match.score = (wins + 0.5 * draws) / n;
    const double p = match.score;
    // This is the variance of the per-game results 1, 1/2 and 0. With 6 wins, 2 draws and 2
    // losses: p 0.7, variance 0.16, margin about 0.248, bounds 0.452 and 0.948.
    const double variance =
        (wins * (1 - p) * (1 - p) + draws * (0.5 - p) * (0.5 - p) + losses * p * p) / n;
    const double margin = 1.96 * std::sqrt(variance / n);
    const double low = p - margin, high = p + margin;
    // A score or bound at 0 or 1 has infinite Elo, so its field keeps 0.0. Ten wins out of ten,
    // for example, leave elo unset.
    match.eloBounded = p > 0.0 && p < 1.0;
    match.lowBounded = low > 0.0 && low < 1.0;
    match.highBounded = high > 0.0 && high < 1.0;
    if (match.eloBounded) match.elo = EloOf(p);
    if (match.lowBounded) match.eloLow = EloOf(low);
    if (match.highBounded) match.eloHigh = EloOf(high);
    return match;
}

}  // namespace kelvaro
