/*
 * Turns command-line option values into match settings: ReadMatchOptions parses the arguments
 * once, then ReadGameRun, ReadLevelPair and ReadBudget each read their options from that one
 * Options object in turn, and the first check that fails leaves its message in error.
 */
#include "tools/cli/LevelOptions.h"

namespace kelvaro::cli {
namespace {

// This is the largest 32-bit unsigned value and bounds both --clock and --seed, so the casts to
// std::uint32_t in ReadGameRun never wrap.
constexpr std::int64_t kMaxClock = 0xffffffffLL;
constexpr std::int64_t kMaxGames = 1000000;
constexpr std::int64_t kMaxPlies = 100000000;

bool ParsePlayer(const std::string& text, int& player) {
    if (text == "random") {
        player = RandomPlayer;
        return true;
    }
    // Only a single digit below LevelCount passes, so "10", "-1" and " 1" all fail on length or
    // range.
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + LevelCount) return false;
    player = text[0] - '0';
    return true;
}

}  // namespace

bool ReadLevelPair(const Options& options, std::array<int, 2>& players, std::string& error) {
    if (!options.Has("levels")) return true;
    const std::string text = options.Text("levels", "");
    // The text is split at the first comma, so in "1,2,3" the second part "2,3" is rejected.
    const std::size_t comma = text.find(',');
    std::array<int, 2> parsed{};
    if (comma == std::string::npos || !ParsePlayer(text.substr(0, comma), parsed[0]) ||
        !ParsePlayer(text.substr(comma + 1), parsed[1])) {
        error = "--levels: '" + text + "' is not A,B with each 0, 1, 2 or random";
        return false;
    }
    players = parsed;
    return true;
}

bool ReadGameRun(const Options& options, GameRun& run, std::string& error) {
    // maxPlies and seed start from run.series, so leaving out --max-plies or --seed keeps the
    // values already there.
    std::int64_t games = 0, clock = 0, maxPlies = run.series.maxPlies, seed = run.series.seed;
    if (!options.RequiredInteger("games", 1, kMaxGames, games, error) ||
        !options.RequiredInteger("clock", 0, kMaxClock, clock, error) ||
        !options.Integer("max-plies", 1, kMaxPlies, maxPlies, error) ||
        !options.Integer("seed", 0, kMaxClock, seed, error)) {
        return false;
    }
    run.games = static_cast<int>(games);
    run.series = {static_cast<std::uint32_t>(clock), static_cast<int>(maxPlies),
                  static_cast<std::uint32_t>(seed)};
    return true;
}

bool ReadBudget(const Options& options, std::int64_t& budget, std::string& error) {
    return options.Integer("budget", 1, kMaxBudget, budget, error);
}

std::string PlayerName(int player) {
    return player == RandomPlayer ? "random" : std::to_string(player);
}

bool ReadMatchOptions(const std::vector<std::string>& args, LevelMatchOptions& match, int& games,
                      std::string& error) {
    constexpr std::array<std::string_view, 6> kKnown = {"games",     "clock",  "levels",
                                                        "max-plies", "budget", "seed"};
    Options options;
    GameRun run;
    // Seeding run with the match's series keeps its defaults when --max-plies or --seed is absent.
    run.series = match.series;
    if (!options.Parse(args, kKnown, error) || !ReadGameRun(options, run, error) ||
        !ReadLevelPair(options, match.players, error) ||
        !ReadBudget(options, match.strongBudget, error)) {
        return false;
    }
    games = run.games;
    match.series = run.series;
    return true;
}

}  // namespace kelvaro::cli
