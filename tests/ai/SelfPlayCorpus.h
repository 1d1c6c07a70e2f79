#pragma once

// Positions from seeded self-play, the material for the tests that compare
// the computer's analyses with their plain reading or check what they leave
// behind.

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/SelfPlay.h"

namespace kelvaro::testing {

// The position before every `every`-th computer turn of `games` games.
inline std::vector<TurnStart> SelfPlayPositions(int games, Opponent opponent, std::uint32_t clock,
                                                int every, int maxPlies = 400) {
    auto game = std::make_unique<Game>();
    std::vector<TurnStart> positions;
    SelfPlayOptions options;
    options.series.clock = clock;
    options.series.maxPlies = maxPlies;
    options.opponent = opponent;
    options.series.seed = clock;
    for (int g = 0; g < games; ++g) {
        PlaySelfPlayGame(*game, g, options,
                         [&](const Game& played, const ComputerMemory& memory, int ply) {
                             if (ply % every == 0) positions.push_back({played, memory});
                         });
    }
    return positions;
}

// A mix of both opponents, shared by the tests of one program.
inline const std::vector<TurnStart>& SharedCorpus() {
    static const std::vector<TurnStart> corpus = [] {
        auto positions = SelfPlayPositions(6, Opponent::Computer, 1700000000u, 3);
        const auto againstRandom = SelfPlayPositions(6, Opponent::Random, 1710000000u, 2);
        positions.insert(positions.end(), againstRandom.begin(), againstRandom.end());
        return positions;
    }();
    return corpus;
}

inline std::unique_ptr<Game> LoadedGame(const TurnStart& start) {
    return std::make_unique<Game>(start.position);
}

}  // namespace kelvaro::testing
