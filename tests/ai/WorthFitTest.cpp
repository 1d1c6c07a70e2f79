// The fit of the strong level's worths: results that follow a known law of
// material are fitted back to that law.

#include "ai/WorthFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/Rules.h"

namespace kelvaro {
namespace {

using strong::PublicBoard;

// The generator's raw values are the same on every platform (the library's
// distributions are not), so the test draws from them directly.
double Chance(std::mt19937& random) {
    return random() / 4294967296.0;
}

// A board with random material on both sides (each kind 0 to its full count,
// at least one piece a side); only the material counts for the fit.
PublicBoard RandomMaterial(std::mt19937& random) {
    PublicBoard board;
    do {
        board.sidePieces = {};
        for (const int side : {-1, +1}) {
            for (int rank = 1; rank <= KindsPerSide; ++rank) {
                const int kind = strong::KindOfRank(rank, side);
                board.alive[kind] = static_cast<std::int8_t>(random() % (kKindCount[rank - 1] + 1));
                board.sidePieces[strong::SideIndex(side)] += board.alive[kind];
            }
        }
    } while (board.sidePieces[0] == 0 || board.sidePieces[1] == 0);
    return board;
}

// Games whose results follow a logistic law of the material counted with
// other worths than the playing ones: the fit finds those worths again (up to
// the common scale, which the fit chooses first, so the products of scale and
// worth are compared) and A's advantage. A game where nobody flipped adds
// nothing.
TEST(WorthFit, RecoversTheWorthsBehindTheResults) {
    const strong::WorthTable truth = {{0, 90, 70, 45, 30, 35, 0, 12}, 25, 3};
    constexpr double kScale = 0.01, kAdvantage = 40.0;
    constexpr int kGames = 60'000;
    std::mt19937 random(2026);
    WorthFit fit;
    fit.AddPosition(RandomMaterial(random));
    fit.EndGame(0, 0);
    for (int game = 0; game < kGames; ++game) {
        const PublicBoard board = RandomMaterial(random);
        const int sideOfA = game % 2 == 0 ? +1 : -1;
        const auto material = strong::Material(board, truth);
        const double lead = material[strong::SideIndex(sideOfA)] -
                            material[strong::SideIndex(-sideOfA)] + kAdvantage;
        const bool aWins = Chance(random) < 1.0 / (1.0 + std::exp(-kScale * lead));
        fit.AddPosition(board);
        fit.EndGame(aWins ? sideOfA : -sideOfA, sideOfA);
    }
    const WorthFitResult result = fit.Fit();
    ASSERT_EQ(result.positions, kGames);
    EXPECT_TRUE(result.resultsVary && result.settled);
    EXPECT_LT(result.lossAfter, result.lossBefore);
    // Ranks 1, 2, 3, 4, 5 and 7, the Cannon's fixed part, then its part per
    // five pieces, which a board counts about three times over: a third of
    // the allowance.
    const double expected[FittedWorthCount] = {90, 70, 45, 30, 35, 12, 25, 3};
    for (int i = 0; i < FittedWorthCount; ++i) {
        const double allowed = i == FittedWorthCount - 1 ? 0.03 : 0.1;
        EXPECT_NEAR(result.scale * result.worths[i], kScale * expected[i], allowed)
            << "worth " << i;
    }
    EXPECT_NEAR(result.scale * result.advantage, kScale * kAdvantage, 0.1);
}

// Results the fit cannot weigh are reported, not fitted: games that all end
// alike, and games the material foretells exactly (the side ahead always
// wins), where the worths would grow without bound.
TEST(WorthFit, ReportsResultsItCannotWeigh) {
    std::mt19937 random(7);
    WorthFit alike, foretold;
    for (int game = 0; game < 2000; ++game) {
        const PublicBoard board = RandomMaterial(random);
        const auto material = strong::Material(board);
        const int ahead =
            material[strong::SideIndex(+1)] >= material[strong::SideIndex(-1)] ? +1 : -1;
        alike.AddPosition(board);
        alike.EndGame(-1, +1);
        foretold.AddPosition(board);
        foretold.EndGame(ahead, game % 2 == 0 ? +1 : -1);
    }
    const WorthFitResult same = alike.Fit();
    EXPECT_EQ(same.positions, 2000);
    EXPECT_FALSE(same.resultsVary);
    const WorthFitResult exact = foretold.Fit();
    EXPECT_TRUE(exact.resultsVary);
    EXPECT_FALSE(exact.settled);
}

}  // namespace
}  // namespace kelvaro
