#include "tools/cli/LevelOptions.h"

namespace kelvaro::cli {
namespace {

bool ParsePlayer(const std::string& text, int& player) {
    if (text == "random") {
        player = RandomPlayer;
        return true;
    }
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + LevelCount) return false;
    player = text[0] - '0';
    return true;
}

}  // namespace

bool ReadLevelPair(const Options& options, std::array<int, 2>& players, std::string& error) {
    if (!options.Has("levels")) return true;
    const std::string text = options.Text("levels", "");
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

bool ReadBudget(const Options& options, std::int64_t& budget, std::string& error) {
    return options.Integer("budget", 1, kMaxBudget, budget, error);
}

std::string PlayerName(int player) {
    return player == RandomPlayer ? "random" : std::to_string(player);
}

}  // namespace kelvaro::cli
