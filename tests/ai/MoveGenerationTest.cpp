#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "ai/MoveGeneration.h"
#include "tests/ai/ReferenceSearch.h"
#include "tests/ai/SelfPlayCorpus.h"

namespace kelvaro {
namespace {

using testing::LoadedGame;
using testing::SharedCorpus;

// The fast generator must produce exactly the list that IsLegalMove gives,
// entry for entry, in the same order and with the same classes.
void ExpectSameListAsIsLegalMove(Game& game) {
    for (const int sign : {+1, -1}) {
        MoveList fast, plain;
        const int fastCount = GenerateMoves(game, RepetitionBan(game), sign, fast);
        const int plainCount = reference::BuildMoveList(game, sign, plain);
        ASSERT_EQ(plainCount, fastCount);
        for (int i = 0; i < plainCount; ++i) {
            EXPECT_EQ(plain[i].fromRow, fast[i].fromRow) << "entry " << i;
            EXPECT_EQ(plain[i].fromCol, fast[i].fromCol) << "entry " << i;
            EXPECT_EQ(plain[i].toRow, fast[i].toRow) << "entry " << i;
            EXPECT_EQ(plain[i].toCol, fast[i].toCol) << "entry " << i;
            EXPECT_EQ(plain[i].orderClass, fast[i].orderClass) << "entry " << i;
        }
    }
}

TEST(MoveGeneration, MatchesIsLegalMoveOnSelfPlayPositions) {
    for (const TurnStart& start : SharedCorpus()) {
        auto game = LoadedGame(start);
        for (const int side : {-1, +1}) {
            game->sideToMove = side;
            ExpectSameListAsIsLegalMove(*game);
        }
    }
}

// Boards no game reaches: any kind 0..15 in any state 0..3 (empty squares
// most often), and a window of moves drawn from a few squares so that
// repetitions are common.
TEST(MoveGeneration, MatchesIsLegalMoveOnRandomBoards) {
    std::mt19937 rng(12345);
    auto game = std::make_unique<Game>();
    game->SetFullMaterial();
    std::uniform_int_distribution<int> kind(1, 14), anyKind(0, 15), state(0, 5), side(0, 1),
        small(0, 2);
    for (int trial = 0; trial < 3000; ++trial) {
        for (auto& row : game->board) {
            for (PieceCode& cell : row) {
                const int s = state(rng);
                cell = s > 3 ? 0u : static_cast<PieceCode>(16 * s + anyKind(rng));
            }
        }
        game->RecountPieces();
        game->sideToMove = side(rng) ? +1 : -1;
        game->computerSide = side(rng) ? +1 : -1;
        game->recentCount = small(rng) * 4;
        for (RecentMove& move : game->recentMoves) {
            move = {small(rng), small(rng), small(rng), small(rng), kind(rng)};
        }
        ExpectSameListAsIsLegalMove(*game);
        if (HasFailure()) break;
    }
}

TEST(RepetitionBan, ForbidsMovesPlayedTwiceInTheWindowOnly) {
    auto game = std::make_unique<Game>();
    game->SetFullMaterial();
    const RecentMove twice{0, 0, 0, 1, 9}, once{1, 1, 1, 2, 3};
    game->recentMoves = {twice, once, twice, RecentMove{2, 2, 2, 3, 4}};
    game->recentCount = 4;
    EXPECT_TRUE(RepetitionBan(*game).Forbids(0, 0, 0, 1, 9));
    EXPECT_FALSE(RepetitionBan(*game).Forbids(1, 1, 1, 2, 3));
    EXPECT_FALSE(RepetitionBan(*game).Forbids(0, 0, 0, 1, 2));  // another kind

    game->recentCount = 2;  // the second copy has left the counted entries
    EXPECT_FALSE(RepetitionBan(*game).Forbids(0, 0, 0, 1, 9));
}

}  // namespace
}  // namespace kelvaro
