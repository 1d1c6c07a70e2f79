// kelvaro-cli fit-worths: plays a match and fits the strong level's piece
// worths to its results.

#include <cmath>
#include <ostream>
#include <string>

#include "ai/LevelMatch.h"
#include "ai/WorthFit.h"
#include "ai/strong/PublicView.h"
#include "tools/cli/Command.h"
#include "tools/cli/LevelOptions.h"
#include "tools/cli/MatchGames.h"

namespace kelvaro::cli {
namespace {

// Rounds to one decimal place with halves away from zero: 3.14159 becomes 31.4159, rounds to 31,
// and gives 3.1; -2.25 becomes -22.5, rounds to -23, and gives -2.3.
double Tenths(double value) {
    return std::round(value * 10.0) / 10.0;
}

// The worths by rank 1..7, null for the Cannon, whose worth has two parts.
Json WorthsJson(const WorthFitResult& fit) {
    // Starts with KindsPerSide nulls, so any rank missing from FittedRanks (the Cannon's) stays
    // null.
    Json byRank = Json::array();
    for (int rank = 1; rank <= KindsPerSide; ++rank) byRank.push_back(nullptr);
    for (std::size_t i = 0; i < FittedRanks.size(); ++i) {
        // fit.worths is indexed by position in FittedRanks, and the slot for a rank is rank - 1.
        // The Cannon's two parts sit at their own indices, read just below.
        byRank[FittedRanks[i] - 1] = Tenths(fit.worths[i]);
    }
    Json worths;
    worths["byRank"] = byRank;
    worths["cannonFixed"] = Tenths(fit.worths[FittedCannonFixed]);
    worths["cannonPerFivePieces"] = Tenths(fit.worths[FittedCannonPerFivePieces]);
    return worths;
}

int RunFitWorths(const CommandContext& context) {
    LevelMatchOptions options;
    int games = 0;
    std::string error;
    // The game count and level options are read the same way as for the match command. A bad
    // option ends the command before any game is played.
    if (!ReadMatchOptions(context.args, options, games, error)) return Fail(context, error);

    WorthFit fit;
    // Runs after each action. Positions are recorded only once sides are no longer undecided; the
    // watcher's int and double arguments are ignored.
    const TurnWatcher recordPosition = [&](const Game& game, int, double) {
        if (!game.sidesUndecided) fit.AddPosition(strong::BuildPublicBoard(game));
    };
    // At the end of each game, tells the fit the winner and which side A played, so the positions
    // recorded for that game get a result.
    const GameRecorder endGame = [&](const LevelGameRecord& record) {
        fit.EndGame(record.winner, record.sideOfA);
        return std::string();
    };
    PlayMatchGames(context, "fit-worths", options, games, recordPosition, endGame);
    // The three checks below run in this order, so a run with no positions is reported as such
    // before the other two failures can be.
    const WorthFitResult result = fit.Fit();
    if (result.positions == 0) return Fail(context, "no game had a position to fit");
    if (!result.resultsVary) {
        return Fail(context, "every game ended alike: the results say nothing about the worths");
    }
    if (!result.settled) {
        return Fail(context,
                    "the fit did not settle (no convergence, or the material foretells nearly "
                    "every result): play more games");
    }

    Json out;
    // Players are listed A first, then B, which is the side advantageOfA refers to.
    out["players"] = {PlayerName(options.players[0]), PlayerName(options.players[1])};
    out["games"] = games;
    out["positions"] = result.positions;
    out["worths"] = WorthsJson(result);
    out["advantageOfA"] = Tenths(result.advantage);
    // Scale and the two losses are printed unrounded; only worths and advantage pass through
    // Tenths.
    out["scale"] = result.scale;
    out["logLossBefore"] = result.lossBefore;
    out["logLossAfter"] = result.lossAfter;
    return PrintJson(context, out);
}

}  // namespace

extern const Command kFitWorthsCommand = {
    "fit-worths",
    "play a match and fit the strong level's piece worths to its results",
    "usage: kelvaro-cli fit-worths --games N --clock T [--levels A,B] [--budget NODES]\n"
    "                              [--max-plies P] [--seed S]\n"
    "\n"
    "Plays the games of `kelvaro-cli match` with the same options, and after\n"
    "every action from the first flip on counts each side's material by the\n"
    "strong level's rules (what a piece can still take and what can take it, a\n"
    "Cannon's screens). Then fits the worths those rules start from to the\n"
    "results by logistic regression: A's result (1, 1/2, 0) as\n"
    "1 / (1 + exp(-scale * (material of A - material of B + advantage))), the\n"
    "scale chosen with the worths the level plays with, then the worths and\n"
    "A's advantage fitted by Newton's method on the mean log-loss. Positions of\n"
    "one game are far from independent: fit with thousands of games, and\n"
    "compare fits from two clocks before trusting a difference. Fails when every\n"
    "game ended alike, or when the fitted material foretells nearly every result\n"
    "(a mean log-loss under 0.1): too few games to say anything about the pieces.\n"
    "\n"
    "Prints {\"players\", \"games\", \"positions\", \"worths\": {\"byRank\": [the\n"
    "General's ... the Soldier's, null for the Cannon], \"cannonFixed\",\n"
    "\"cannonPerFivePieces\"}, \"advantageOfA\", \"scale\", \"logLossBefore\",\n"
    "\"logLossAfter\"}, the worths and advantage in the strong level's units.\n",
    RunFitWorths,
};

}  // namespace kelvaro::cli
