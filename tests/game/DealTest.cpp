// Deal: the quotas, the reproducible arrangement for one clock reading, and
// what a new deal restores and leaves alone. Also the generator itself.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/Game.h"
#include "game/Random.h"
#include "tests/game/Invariants.h"

namespace kelvaro {
namespace {

// TearDown removes the clock override, so no later test inherits a fixed clock reading.
class DealTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearClockOverride(); }

    // Sets the clock override before dealing. The tests below rely on the arrangement being fixed
    // by that clock reading alone.
    std::unique_ptr<Game> DealAt(std::uint32_t clock) {
        SetClockOverride(clock);
        auto game = std::make_unique<Game>();
        game->Deal();
        return game;
    }
};

// Seeds with 1 and pins the first five outputs of the generator.
TEST(Random, IsTheClassicLinearCongruentialGenerator) {
    SeedRandom(1);
    const std::array<int, 5> expected = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(NextRandom(), value);
}

TEST_F(DealTest, FillsEverySquareFaceDownWithEachKindsQuota) {
    // Covers both ends of the 32-bit clock range as well as two values in between.
    for (std::uint32_t clock : {0u, 1u, 1234567890u, 4294967295u}) {
        auto game = DealAt(clock);
        // Tallied by kind; slot 0 counts cells that decode to kind 0 and must stay empty.
        std::array<int, KindCount + 1> dealt{};
        for (const auto& row : game->board) {
            for (PieceCode cell : row) {
                EXPECT_TRUE(IsFaceDownCode(cell)) << "clock " << clock;
                ++dealt[KindOf(cell)];
            }
        }
        EXPECT_EQ(dealt[0], 0);
        for (int kind = 1; kind <= KindCount; ++kind) {
            EXPECT_EQ(dealt[kind], kKindCount[kind - 1]) << "kind " << kind << ", clock " << clock;
        }
        // All 32 squares start face down. Each side holds 1 + 2·5 + 5 = 16 pieces, per rank in the
        // order 1..7.
        EXPECT_EQ(game->faceDownCount, 32);
        EXPECT_EQ(game->piecesOnBoard, 32);
        EXPECT_EQ(game->recentCount, 0);
        EXPECT_EQ(game->remainingPlus, (KindCounts{1, 2, 2, 2, 2, 2, 5}));
        EXPECT_EQ(game->remainingMinus, (KindCounts{1, 2, 2, 2, 2, 2, 5}));
        EXPECT_TRUE(game->sidesUndecided);
        EXPECT_TRUE(testing::CheckInvariants(*game));
    }
}

// Arrangements computed separately from the generator's formula and the
// drawing rule, as face-down codes (32 + kind).
struct PinnedDeal {
    std::uint32_t clock;
    Board board;
};

// Takes DealAt and the clock clean-up from DealTest and the parameter from WithParamInterface.
class PinnedDeals : public DealTest, public ::testing::WithParamInterface<PinnedDeal> {};

TEST_P(PinnedDeals, GiveTheKnownArrangement) {
    EXPECT_EQ(DealAt(GetParam().clock)->board, GetParam().board);
}

// The two extreme clock readings.
INSTANTIATE_TEST_SUITE_P(Clocks, PinnedDeals,
                         ::testing::Values(PinnedDeal{0,
                                                      {{{40, 41, 45, 39, 37, 39, 42, 37},
                                                        {42, 44, 35, 34, 43, 34, 38, 44},
                                                        {38, 33, 39, 35, 45, 39, 39, 36},
                                                        {43, 41, 36, 46, 46, 46, 46, 46}}}},
                                           PinnedDeal{4294967295u,
                                                      {{{37, 41, 46, 43, 35, 42, 35, 38},
                                                        {34, 33, 38, 43, 45, 37, 42, 39},
                                                        {39, 44, 40, 45, 44, 41, 34, 36},
                                                        {39, 39, 46, 46, 36, 39, 46, 46}}}}));

TEST_F(DealTest, TheSameClockReadingGivesTheSameArrangement) {
    const Board first = DealAt(1234567890)->board;
    // Reseeding with an unrelated value shows that a deal does not depend on what the generator
    // held before it.
    SeedRandom(99);  // whatever the generator held before
    EXPECT_EQ(DealAt(1234567890)->board, first);
    // The next clock reading must give a different arrangement.
    EXPECT_NE(DealAt(1234567891)->board, first);
}

TEST_F(DealTest, ANewDealRestoresTheMaterialAndLeavesTheOtherFieldsAlone) {
    auto game = DealAt(5);
    // Flips (0, 0), so the board and its counters differ from a fresh deal before the other fields
    // are disturbed.
    game->MakeMove(ActionFlip, 0, 0, 0, 0, false);
    game->remainingPlus[3] = 0;
    game->remainingMinus[6] = 1;
    game->recentCount = 3;
    game->recentMoves[0] = {1, 2, 1, 3, 4};
    game->sidesUndecided = false;
    game->sideToMove = -1;
    game->computerSide = -1;
    game->cannonWeight = 2;

    // A new reading, so the board can be compared with DealAt(6).
    SetClockOverride(6);
    game->Deal();

    EXPECT_EQ(game->remainingPlus, (KindCounts{1, 2, 2, 2, 2, 2, 5}));
    EXPECT_EQ(game->remainingMinus, (KindCounts{1, 2, 2, 2, 2, 2, 5}));
    EXPECT_EQ(game->recentCount, 0);
    EXPECT_TRUE(game->sidesUndecided);
    EXPECT_EQ(game->faceDownCount, 32);
    EXPECT_EQ(game->board, DealAt(6)->board);
    // Untouched by a deal:
    EXPECT_EQ(game->recentMoves[0], (RecentMove{1, 2, 1, 3, 4}));
    EXPECT_EQ(game->sideToMove, -1);
    EXPECT_EQ(game->computerSide, -1);
    EXPECT_EQ(game->cannonWeight, 2);
}

}  // namespace
}  // namespace kelvaro
