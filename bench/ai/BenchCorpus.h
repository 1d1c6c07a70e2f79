#pragma once

#include <string_view>
#include <vector>

#include "ai/SelfPlay.h"

namespace kelvaro::bench {

enum class Phase {
    Opening,     // at least 20 squares still face down
    MiddleGame,  // both sides have a face-up Cannon with a piece to jump to
    Endgame,     // 10 pieces or fewer
};

std::string_view PhaseName(Phase phase);

// The positions before the computer's turns of seeded self-play games (the
// computer against itself and against the random player) that belong to the
// phase: an even spread of at most 60, always the same.
const std::vector<TurnStart>& CorpusFor(Phase phase);

}  // namespace kelvaro::bench
