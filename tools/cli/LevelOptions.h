#pragma once

// The options that choose levels: "--level L", "--levels A,B" and
// "--budget N", shared by turn, selfplay, match and fit-worths; the options
// every run of whole games takes; and the whole option set of a match.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/LevelMatch.h"
#include "tools/cli/Options.h"

namespace kelvaro::cli {

constexpr std::int64_t kMaxBudget = 1'000'000'000;

// "--levels A,B": each 0, 1, 2 or "random". Leaves players as they are when
// the option is absent.
bool ReadLevelPair(const Options& options, std::array<int, 2>& players, std::string& error);

// "--budget N": the strong level's nodes per turn, 1 to kMaxBudget.
bool ReadBudget(const Options& options, std::int64_t& budget, std::string& error);

// What every run of whole games (selfplay, match, fit-worths) is told.
struct GameRun {
    int games = 0;
    GameSeries series;
};

// "--games N --clock T [--max-plies P] [--seed S]" from options already
// parsed: games 1 to a million, the clock and seed 32-bit, the ply limit at
// least 1.
bool ReadGameRun(const Options& options, GameRun& run, std::string& error);

// A match's options: --games N --clock T [--levels A,B] [--budget NODES]
// [--max-plies P] [--seed S], as match and fit-worths take them.
bool ReadMatchOptions(const std::vector<std::string>& args, LevelMatchOptions& match, int& games,
                      std::string& error);

// The name of a match player: "0", "1", "2" or "random".
std::string PlayerName(int player);

}  // namespace kelvaro::cli
