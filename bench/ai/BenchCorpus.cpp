/*
 * Builds the benchmark corpus by playing seeded self-play games, 24 against each opponent, and
 * putting every position the play reports into each phase it satisfies, so one position can land
 * in two phases. Each phase's list is then thinned to an even spread of at most 60. CorpusFor
 * keeps all three lists in one function-local static, so the first call for any phase plays every
 * game and later calls only index the result. A fixed clock and seed keep the positions the same
 * from run to run.
 */
#include "bench/ai/BenchCorpus.h"

#include <array>
#include <memory>

namespace kelvaro::bench {
namespace {

constexpr std::uint32_t kCorpusClock = 1650000000u;
constexpr int kGamesPerOpponent = 24;
constexpr std::size_t kPositionsPerPhase = 60;

// A face-up Cannon of the side with an occupied square behind a screen.
bool HasOpenCannon(const Game& game, int side) {
    // Scans every face-up Cannon of the side, then its whole column and row, for an occupied
    // square whose line relation is 3, and returns at the first one found.
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            const int kind = KindOf(cell);
            if (!IsFaceUpCode(cell) || !IsCannonKind(kind) || SideOfKind(kind) != side) continue;
            for (int r = 0; r < Rows; ++r) {
                if (IsOccupied(game.board[r][col]) && game.LineRelation(row, col, r, col) == 3) {
                    return true;
                }
            }
            for (int c = 0; c < Cols; ++c) {
                if (IsOccupied(game.board[row][c]) && game.LineRelation(row, col, row, c) == 3) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool InPhase(const Game& game, Phase phase) {
    // A position whose sides are still undecided belongs to no phase.
    if (game.sidesUndecided) return false;
    switch (phase) {
        case Phase::Opening:
            return game.faceDownCount >= 20;
        case Phase::MiddleGame:
            // More than 10 pieces keeps this phase apart from the endgame, which takes 10 or
            // fewer.
            return game.piecesOnBoard > 10 && HasOpenCannon(game, -1) && HasOpenCannon(game, +1);
        case Phase::Endgame:
            return game.piecesOnBoard <= 10;
    }
    return false;
}

using Corpora = std::array<std::vector<TurnStart>, 3>;

// Keeps an even spread of at most kPositionsPerPhase positions.
std::vector<TurnStart> Spread(const std::vector<TurnStart>& positions) {
    // Example: 150 positions give indices i*150/60, that is 0, 2, 5, 7, 10 and so on up to 147,
    // keeping the order of play.
    if (positions.size() <= kPositionsPerPhase) return positions;
    std::vector<TurnStart> spread;
    for (std::size_t i = 0; i < kPositionsPerPhase; ++i) {
        spread.push_back(positions[i * positions.size() / kPositionsPerPhase]);
    }
    return spread;
}

Corpora Collect() {
    constexpr Phase kPhases[] = {Phase::Opening, Phase::MiddleGame, Phase::Endgame};
    auto game = std::make_unique<Game>();
    Corpora all;
    for (const Opponent opponent : {Opponent::Computer, Opponent::Random}) {
        SelfPlayOptions options;
        options.series.clock = kCorpusClock;
        options.series.maxPlies = 600;
        options.opponent = opponent;
        options.series.seed = kCorpusClock;
        for (int g = 0; g < kGamesPerOpponent; ++g) {
            PlaySelfPlayGame(*game, g, options,
                             [&](const Game& played, const ComputerMemory& memory, int) {
                                 for (const Phase phase : kPhases) {
                                     if (InPhase(played, phase)) {
                                         all[static_cast<int>(phase)].push_back({played, memory});
                                     }
                                 }
                             });
        }
    }
    for (auto& positions : all) positions = Spread(positions);
    return all;
}

}  // namespace

std::string_view PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Opening:
            return "opening";
        case Phase::MiddleGame:
            return "middle";
        case Phase::Endgame:
            return "endgame";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

const std::vector<TurnStart>& CorpusFor(Phase phase) {
    static const Corpora corpora = Collect();
    return corpora[static_cast<int>(phase)];
}

}  // namespace kelvaro::bench
