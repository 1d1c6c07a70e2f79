/*
 * Plays a match's games in order on one Game, hands each record to the recorder and forwards each
 * turn's timing to the watcher with that Game attached.
 */
#include "tools/cli/MatchGames.h"

#include <unistd.h>

#include <memory>
#include <ostream>

namespace kelvaro::cli {

void PlayMatchGames(const CommandContext& context, std::string_view command,
                    const LevelMatchOptions& options, int games, const TurnWatcher& watcher,
                    const GameRecorder& recorder) {
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    auto game = std::make_unique<Game>();
    LevelEngines engines;
    // Adapts the engine's timer, which knows only the player and the seconds, to the watcher by
    // adding the shared Game.
    const TurnTimer timer = [&](int player, double seconds) { watcher(*game, player, seconds); };
    for (int g = 0; g < games; ++g) {
        const std::string progress = recorder(PlayLevelGame(*game, g, options, engines, timer));
        if (showProgress) {
            context.err << '\r' << command << ": game " << g + 1 << " of " << games << progress
                        << std::flush;
        }
    }
    if (showProgress) context.err << '\n';
}

}  // namespace kelvaro::cli
