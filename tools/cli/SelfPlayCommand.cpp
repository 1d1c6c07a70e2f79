// kelvaro-cli selfplay: whole games of the computer against itself or
// against a player that picks uniformly among its legal actions.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "ai/LevelMatch.h"
#include "ai/SelfPlay.h"
#include "tools/cli/Command.h"
#include "tools/cli/LevelOptions.h"
#include "tools/cli/Options.h"

namespace kelvaro::cli {
namespace {

// Games between two levels when --levels is given (with the same clock,
// ply limit and seed), else the computer against itself or the random player.
struct RunOptions {
    // Used when byLevels is false.
    SelfPlayOptions selfPlay;
    // Set from whether --levels was given, and decides in RunSelfPlay whether selfPlay or levels
    // is used.
    bool byLevels = false;
    // Used only when byLevels is true. Its series is copied from selfPlay.series.
    LevelMatchOptions levels;
};

// Checks the options that depend on --levels: --budget requires it and --opponent excludes it,
// even an explicit "--opponent computer", since only the option's presence is tested.
bool ReadLevelOptions(const Options& options, RunOptions& run, std::string& error) {
    run.byLevels = options.Has("levels");
    if (!run.byLevels) {
        // Without --levels this succeeds only when --budget is absent, and error is set only for
        // that failure.
        if (options.Has("budget")) error = "--budget: only with --levels";
        return !options.Has("budget");
    }
    if (options.Has("opponent")) {
        error = "--opponent: not with --levels";
        return false;
    }
    // Relies on ReadOptions having filled selfPlay.series first, so both modes share the clock,
    // ply limit and seed.
    run.levels.series = run.selfPlay.series;
    return ReadLevelPair(options, run.levels.players, error) &&
           ReadBudget(options, run.levels.strongBudget, error);
}

// Parses all seven options at once, then reads the common game options, the opponent and finally
// the level options, so the first check that fails in that order names the error.
bool ReadOptions(const CommandContext& context, RunOptions& run, int& games, std::string& error) {
    constexpr std::array<std::string_view, 7> kKnown = {"games", "clock",  "max-plies", "opponent",
                                                        "seed",  "levels", "budget"};
    Options options;
    GameRun common;
    if (!options.Parse(context.args, kKnown, error) || !ReadGameRun(options, common, error)) {
        return false;
    }
    // An absent --opponent means the computer plays both sides.
    const std::string opponent = options.Text("opponent", "computer");
    if (opponent != "computer" && opponent != "random") {
        error = "--opponent: '" + opponent + "' is neither computer nor random";
        return false;
    }
    games = common.games;
    SelfPlayOptions& selfPlay = run.selfPlay;
    selfPlay.series = common.series;
    selfPlay.opponent = opponent == "random" ? Opponent::Random : Opponent::Computer;
    return ReadLevelOptions(options, run, error);
}

// Maps each way a game can end to its output name. None and MaxPlies both fall out of the switch
// and print "max-plies".
std::string_view EndName(GameEnd end) {
    switch (end) {
        case GameEnd::Captured:
            return "captured";
        case GameEnd::NoAction:
            return "no-action";
        case GameEnd::NoProgress:
            return "no-progress";
        case GameEnd::DeadPosition:
            return "dead-position";
        case GameEnd::None:
        case GameEnd::MaxPlies:
            break;
    }
    return "max-plies";
}

// Holds one slot per GameEnd value from 0 to MaxPlies, which counts on MaxPlies being the highest
// value.
constexpr std::size_t kEndCount = static_cast<std::size_t>(GameEnd::MaxPlies) + 1;

// How many games ended each way, in the order of GameEnd (a game always ends
// somehow, so None is left out).
Json EndCounts(const std::array<int, kEndCount>& ends) {
    Json counts = Json::object();
    for (std::size_t i = 1; i < kEndCount; ++i) {
        counts[std::string(EndName(static_cast<GameEnd>(i)))] = ends[i];
    }
    return counts;
}

struct Tally {
    int computerWins = 0;
    int opponentWins = 0;
    int draws = 0;
    long long plies = 0;
    long long computerTurns = 0;
    double computerSeconds = 0.0;
    // Indexed by the GameEnd value cast to size_t.
    std::array<int, kEndCount> ends{};  // games by how they ended

    // Against the random player the computer's side decides; against itself
    // side +1 counts as the computer and side -1 as the opponent.
    void Add(const SelfPlayRecord& record) {
        // For example, record.computer = -1 (a game against the random player) makes winner -1 a
        // computer win, while computer = 0 makes winner +1 a computer win.
        const int computerSide = record.computer != 0 ? record.computer : +1;
        if (record.winner == 0) {
            ++draws;
        } else if (record.winner == computerSide) {
            ++computerWins;
        } else {
            ++opponentWins;
        }
        ++ends[static_cast<std::size_t>(record.end)];
        plies += record.plies;
        // Turns and seconds are summed over all games, so the rate printed later is turns per
        // second of total computer thinking, not a mean of per-game rates.
        computerTurns += record.computerTurns;
        computerSeconds += record.computerSeconds;
    }
};

// Games between two levels: each game's winner, the side player A played,
// its plies and how it ended, and the wins of A and B.
int RunLevelSelfPlay(const CommandContext& context, const LevelMatchOptions& options, int games) {
    // One Game and one set of engines serve every game in turn. Unlike RunSelfPlay, this path
    // prints no progress line.
    auto game = std::make_unique<Game>();
    LevelEngines engines;
    Json records = Json::array();
    int winsA = 0, winsB = 0, draws = 0;
    long long plies = 0;
    for (int g = 0; g < games; ++g) {
        const LevelGameRecord record = PlayLevelGame(*game, g, options, engines);
        records.push_back({{"winner", record.winner},
                           {"sideOfA", record.sideOfA},
                           {"plies", record.plies},
                           {"reason", EndName(record.end)}});
        // A game counts for A when the winner equals the side A played in it, and for B when the
        // winner is the other nonzero side; for example, with sideOfA -1 and winner -1 the game
        // adds to winsA.
        winsA += record.winner != 0 && record.winner == record.sideOfA ? 1 : 0;
        winsB += record.winner != 0 && record.winner != record.sideOfA ? 1 : 0;
        draws += record.winner == 0 ? 1 : 0;
        plies += record.plies;
    }
    Json summary;
    summary["winsA"] = winsA;
    summary["winsB"] = winsB;
    summary["draws"] = draws;
    // games is at least 1, as ReadGameRun requires, so the mean never divides by zero.
    summary["meanPlies"] = static_cast<double>(plies) / games;
    Json result;
    result["games"] = std::move(records);
    result["summary"] = std::move(summary);
    return PrintJson(context, result);
}

int RunSelfPlay(const CommandContext& context) {
    RunOptions run;
    int games = 0;
    std::string error;
    if (!ReadOptions(context, run, games, error)) return Fail(context, error);
    // With --levels the whole run goes to RunLevelSelfPlay, which prints its own output and does
    // not use selfPlay.
    if (run.byLevels) return RunLevelSelfPlay(context, run.levels, games);
    const SelfPlayOptions& options = run.selfPlay;

    // Checked once: progress goes to stderr only when stderr is a terminal, so a redirected stderr
    // receives none of the '\r' lines.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    auto game = std::make_unique<Game>();
    Json records = Json::array();
    Tally tally;
    for (int g = 0; g < games; ++g) {
        // The game number g goes to PlaySelfPlayGame, which the usage text ties to the deal clock
        // T + g and to the random player's seed.
        const SelfPlayRecord record = PlaySelfPlayGame(*game, g, options);
        tally.Add(record);
        records.push_back({{"winner", record.winner},
                           {"computer", record.computer},
                           {"plies", record.plies},
                           {"reason", EndName(record.end)}});
        if (showProgress) {
            // The leading '\r' returns to the start of the line, so each game overwrites the
            // previous progress, and the newline after the loop ends that line.
            context.err << "\rselfplay: game " << g + 1 << " of " << games << ", computer "
                        << tally.computerWins << ", opponent " << tally.opponentWins << ", draws "
                        << tally.draws << std::flush;
        }
    }
    if (showProgress) context.err << '\n';

    Json summary;
    summary["computerWins"] = tally.computerWins;
    summary["opponentWins"] = tally.opponentWins;
    summary["draws"] = tally.draws;
    summary["ends"] = EndCounts(tally.ends);
    summary["meanPlies"] = static_cast<double>(tally.plies) / games;
    summary["computerTurnsPerSecond"] =
        tally.computerSeconds > 0.0 ? tally.computerTurns / tally.computerSeconds : 0.0;
    Json result;
    result["games"] = std::move(records);
    result["summary"] = std::move(summary);
    return PrintJson(context, result);
}

}  // namespace

extern const Command kSelfPlayCommand = {
    "selfplay",
    "play whole games of the computer against itself or a random player",
    "usage: kelvaro-cli selfplay --games N --clock T [--max-plies P]\n"
    "                            [--opponent computer|random] [--seed S]\n"
    "       kelvaro-cli selfplay --games N --clock T --levels A,B [--budget NODES]\n"
    "                            [--max-plies P] [--seed S]\n"
    "\n"
    "Plays N games (1 to 1000000). Game g (from 0) is dealt with the clock reading\n"
    "T + g, and each computer turn of it runs with T + g + the ply number. A game\n"
    "ends by the rules of the game, its \"reason\" saying how: \"captured\" (a side\n"
    "has lost its last piece), \"no-action\" (the side to move has no flip and no\n"
    "move, or the computer found nothing it would play; that side loses),\n"
    "\"no-progress\" (180 plies in a row without a flip or a capture: a draw) or\n"
    "\"dead-position\" (nothing face down and no capture possible ever again: a\n"
    "draw); or after P plies (default 2000) as a draw, \"max-plies\".\n"
    "\n"
    "--opponent computer (the default): the computer plays both sides.\n"
    "--opponent random: the computer plays one side, making the first flip of the\n"
    "even-numbered games; the other side picks uniformly among its legal flips\n"
    "and moves with its own generator, seeded from S (default 0) and g.\n"
    "\n"
    "Prints {\"games\": [{\"winner\": -1|1|0, \"computer\": -1|1|0, \"plies\": n,\n"
    "\"reason\": \"captured\"|...}, ...], \"summary\": {\"computerWins\": n,\n"
    "\"opponentWins\": n, \"draws\": n, \"ends\": {\"captured\": n, \"no-action\": n,\n"
    "\"no-progress\": n, \"dead-position\": n, \"max-plies\": n}, \"meanPlies\": x,\n"
    "\"computerTurnsPerSecond\": x}}. \"computer\" is the computer's side against\n"
    "the random player and 0 when it played both sides; then computerWins counts\n"
    "the wins of side 1 and opponentWins those of side -1. While it runs, a\n"
    "progress line goes to stderr when that is a terminal.\n"
    "\n"
    "--levels A,B: player A against player B instead, each 0, 1, 2 (the\n"
    "computer's levels) or random; A makes the first flip of the even-numbered\n"
    "games, B of the odd ones; NODES is the strong level's search nodes per turn.\n"
    "Prints {\"games\": [{\"winner\": -1|1|0, \"sideOfA\": -1|1, \"plies\": n,\n"
    "\"reason\": ...}, ...], \"summary\": {\"winsA\": n, \"winsB\": n, \"draws\": n,\n"
    "\"meanPlies\": x}}.\n",
    RunSelfPlay,
};

}  // namespace kelvaro::cli
