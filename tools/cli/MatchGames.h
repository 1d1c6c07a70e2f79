#pragma once

// The game loop shared by match and fit-worths: the games of a match played
// one after another on one Game, with a progress line on a terminal.

#include <functional>
#include <string>
#include <string_view>

#include "ai/LevelMatch.h"
#include "tools/cli/Command.h"

namespace kelvaro::cli {

// Sees the game after every turn of a level: the player (0 for A, 1 for B)
// and the seconds the choice took.
using TurnWatcher = std::function<void(const Game& game, int player, double seconds)>;

// Takes each game's record and returns what the progress line shows after
// "game G of N" (may be empty).
using GameRecorder = std::function<std::string(const LevelGameRecord& record)>;

// Plays games 0 .. games - 1 of the match, shows every turn to the watcher,
// hands each record to the recorder, and keeps a progress line named after
// the command on the error stream when that is a terminal.
void PlayMatchGames(const CommandContext& context, std::string_view command,
                    const LevelMatchOptions& options, int games, const TurnWatcher& watcher,
                    const GameRecorder& recorder);

}  // namespace kelvaro::cli
