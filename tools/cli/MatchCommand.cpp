// kelvaro-cli match: a match of whole games between two levels (or a level
// and the random player), summed up as wins, draws, losses, score and Elo.

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "ai/LevelMatch.h"
#include "tools/cli/Command.h"
#include "tools/cli/LevelOptions.h"
#include "tools/cli/MatchGames.h"

namespace kelvaro::cli {
namespace {

// Thinking times of one player, in seconds per turn.
Json TimeSummary(std::vector<double>& seconds) {
    Json summary;
    summary["turns"] = seconds.size();
    // An empty list yields only "turns": 0, with no medianMs or worstMs.
    if (seconds.empty()) return summary;
    // Sorts the caller's vector in place. After that the median is the upper middle element: of
    // four times it is the third smallest (index 4 / 2 = 2), and the worst time is the last one.
    std::sort(seconds.begin(), seconds.end());
    summary["medianMs"] = 1000.0 * seconds[seconds.size() / 2];
    summary["worstMs"] = 1000.0 * seconds.back();
    return summary;
}

// Yields null instead of a number when ScoreMatch marked that value as unbounded.
Json EloValue(bool bounded, double elo) {
    return bounded ? Json(elo) : Json(nullptr);
}

int RunMatch(const CommandContext& context) {
    LevelMatchOptions options;
    int games = 0;
    std::string error;
    if (!ReadMatchOptions(context.args, options, games, error)) return Fail(context, error);

    // Index 0 collects player A's turn times and index 1 player B's, as TurnWatcher numbers the
    // players.
    std::array<std::vector<double>, 2> seconds;
    const TurnWatcher timer = [&](const Game&, int player, double spent) {
        seconds[player].push_back(spent);
    };
    int wins = 0, draws = 0, losses = 0, plyLimit = 0;
    long long plies = 0;
    // Tallies from player A's view. A game is a win when the winner is the side A played in that
    // game, a loss when the winner is the other side, and a draw when winner is 0.
    const GameRecorder count = [&](const LevelGameRecord& record) {
        if (record.winner == 0) {
            ++draws;
            // Only draws ended by the ply limit are counted here; draws that end any other way add
            // to draws alone.
            plyLimit += record.end == GameEnd::MaxPlies ? 1 : 0;
        } else if (record.winner == record.sideOfA) {
            ++wins;
        } else {
            ++losses;
        }
        plies += record.plies;
        // The returned text is appended after "game G of N" on the progress line.
        return ": " + std::to_string(wins) + " won, " + std::to_string(draws) + " drawn, " +
               std::to_string(losses) + " lost";
    };
    // Both lambdas capture the counters by reference, so the counters hold the totals once this
    // call returns.
    PlayMatchGames(context, "match", options, games, timer, count);

    // ScoreMatch turns the three counts into the score and the Elo values, each with its bound
    // flag.
    const MatchScore score = ScoreMatch(wins, draws, losses);
    Json result;
    result["players"] = {PlayerName(options.players[0]), PlayerName(options.players[1])};
    result["games"] = games;
    result["wins"] = wins;
    result["draws"] = draws;
    result["losses"] = losses;
    result["plyLimitDraws"] = plyLimit;
    result["score"] = score.score;
    result["elo"] = EloValue(score.eloBounded, score.elo);
    result["eloLow"] = EloValue(score.lowBounded, score.eloLow);
    result["eloHigh"] = EloValue(score.highBounded, score.eloHigh);
    // games is at least 1, as ReadGameRun requires, so this never divides by zero.
    result["meanPlies"] = static_cast<double>(plies) / games;
    result["thinking"] = {TimeSummary(seconds[0]), TimeSummary(seconds[1])};
    return PrintJson(context, result);
}

}  // namespace

extern const Command kMatchCommand = {
    "match",
    "play a match between two levels and print the score and Elo difference",
    "usage: kelvaro-cli match --games N --clock T [--levels A,B] [--budget NODES]\n"
    "                         [--max-plies P] [--seed S]\n"
    "\n"
    "Plays N games between player A and player B (--levels, default 2,1), each\n"
    "0, 1, 2 (the computer's levels) or random (uniform among legal actions,\n"
    "its generator seeded from S and the game number). Game g (from 0) is dealt\n"
    "with the clock reading T + g, and every turn of it runs with T + g + the\n"
    "ply number; A makes the first flip of the even-numbered games, B of the odd\n"
    "ones. A game ends when a side has lost its last piece, when the side to\n"
    "move has nothing to play (it loses), or after P plies (default 2000) as a\n"
    "draw. NODES is the strong level's search nodes per turn.\n"
    "\n"
    "Prints, for player A: {\"players\": [A, B], \"games\", \"wins\", \"draws\",\n"
    "\"losses\", \"plyLimitDraws\" (draws by the ply limit), \"score\" ((wins +\n"
    "draws / 2) / games), \"elo\", \"eloLow\", \"eloHigh\", \"meanPlies\",\n"
    "\"thinking\": [{\"turns\", \"medianMs\", \"worstMs\"} for A, then B]}.\n"
    "elo = -400 log10(1 / score - 1); eloLow and eloHigh are the same formula at\n"
    "score -+ 1.96 s / sqrt(games), s the standard deviation of the per-game\n"
    "result (1, 1/2, 0): the 95 % confidence interval. An Elo value is null\n"
    "where its score is 0 or 1 or beyond.\n",
    RunMatch,
};

}  // namespace kelvaro::cli
