/*
 * Tests of PlaySelfPlayGame, each reusing one Game object for every game it plays, with options
 * built by Options. The callback fires before each computer turn and receives the game, the
 * computer's memory and the ply number. The tests check the result against the random player, who
 * moves first in even and odd games, the invariants when the computer plays both sides, and that a
 * replay with the same settings matches exactly.
 */
#include "ai/SelfPlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/Invariants.h"

namespace kelvaro {
namespace {

using testing::CheckInvariants;

// The clock and seed are fixed, so a game index with the same opponent and ply limit always
// replays the same game.
SelfPlayOptions Options(Opponent opponent, int maxPlies) {
    SelfPlayOptions options;
    options.series.clock = 1720000000u;
    options.series.maxPlies = maxPlies;
    options.opponent = opponent;
    options.series.seed = 7;
    return options;
}

TEST(SelfPlay, AgainstTheRandomPlayerTheComputerWinsNearlyAll) {
    auto game = std::make_unique<Game>();
    const SelfPlayOptions options = Options(Opponent::Random, 2000);
    constexpr int kGames = 30;
    int computerWins = 0;
    for (int g = 0; g < kGames; ++g) {
        const SelfPlayRecord record = PlaySelfPlayGame(*game, g, options);
        ASSERT_NE(0, record.computer);
        // A game cut off at the ply limit may end without a winner; every other ending must name
        // one.
        if (record.end != GameEnd::MaxPlies) {
            EXPECT_NE(0, record.winner);
        }
        computerWins += record.winner == record.computer ? 1 : 0;
    }
    // Of thirty games, at most two may end without a computer win, games cut off at 2000 plies
    // included.
    EXPECT_GE(computerWins, kGames - 2);
}

TEST(SelfPlay, TheComputerMakesTheFirstFlipOfTheEvenNumberedGames) {
    auto game = std::make_unique<Game>();
    // Six plies are enough, since only the first computer turn matters here.
    const SelfPlayOptions options = Options(Opponent::Random, 6);
    for (int g = 0; g < 4; ++g) {
        int firstComputerPly = -1;
        PlaySelfPlayGame(*game, g, options, [&](const Game&, const ComputerMemory&, int ply) {
            // The callback runs only before computer turns, so the first ply it sees is the
            // computer's first: 0 when it flips first, 1 when the random player does.
            if (firstComputerPly < 0) firstComputerPly = ply;
        });
        EXPECT_EQ(g % 2 == 0 ? 0 : 1, firstComputerPly) << "game " << g;
    }
}

TEST(SelfPlay, AgainstItselfTheComputerPlaysTheSideToMoveEveryTurn) {
    auto game = std::make_unique<Game>();
    int turns = 0;
    const SelfPlayRecord record =
        PlaySelfPlayGame(*game, 0, Options(Opponent::Computer, 60),
                         [&](const Game& played, const ComputerMemory&, int) {
                             ++turns;
                             EXPECT_TRUE(CheckInvariants(played));
                             // Before the first flip no side is assigned, so the side check waits
                             // until sides are decided.
                             if (!played.sidesUndecided) {
                                 EXPECT_EQ(played.sideToMove, played.computerSide);
                             }
                         });
    // When the computer plays both sides, the record names no single computer side.
    EXPECT_EQ(0, record.computer);
    EXPECT_EQ(record.plies, turns);
    EXPECT_EQ(record.plies, record.computerTurns);
}

TEST(SelfPlay, TheSameClockAndSeedReplayTheSameGame) {
    auto game = std::make_unique<Game>();
    const SelfPlayOptions options = Options(Opponent::Random, 300);
    const SelfPlayRecord first = PlaySelfPlayGame(*game, 3, options);
    // The board is copied here because the second game overwrites the same Game; the replay must
    // end on the same board.
    const Board finalBoard = game->board;
    const SelfPlayRecord again = PlaySelfPlayGame(*game, 3, options);
    EXPECT_EQ(first.plies, again.plies);
    EXPECT_EQ(first.winner, again.winner);
    EXPECT_EQ(finalBoard, game->board);
}

}  // namespace
}  // namespace kelvaro
