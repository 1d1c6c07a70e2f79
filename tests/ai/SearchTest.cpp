#include "ai/Search.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "ai/MoveGeneration.h"
#include "tests/ai/GameFields.h"
#include "tests/ai/ReferenceSearch.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::ExpectSamePosition;
using testing::LoadedGame;
using testing::MakePosition;
using testing::SharedCorpus;

struct SearchCall {
    int bound;
    int depth;
    int maxDepth;
    bool otherSide;  // the side not to move searches first, as in the threat search
};

// The two searches of a turn, then bounds on both sides of the floors and of
// typical values, at smaller depths and from inner depths.
constexpr SearchCall kCalls[] = {
    {-SearchUnbounded, 0, 3, true},
    {SearchUnbounded, 0, 4, false},
    {-SearchUnbounded, 0, 4, false},
    {SearchUnbounded, 0, 3, true},
    {-100, 0, 3, false},
    {100, 0, 3, true},
    {0, 0, 2, false},
    {0, 0, 2, true},
    {3, 1, 4, false},
    {-3, 1, 4, true},
    {-101, 0, 2, false},
    {101, 2, 4, true},
};

TEST(Search, AgreesWithThePlainReadingOnSelfPlayPositions) {
    const auto& corpus = SharedCorpus();
    for (std::size_t index = 0; index < corpus.size(); ++index) {
        const Position& position = corpus[index].position;
        auto fast = std::make_unique<Game>(position);
        auto plain = std::make_unique<Game>(position);
        // The two searches of a turn everywhere, the other calls on every
        // other position.
        const std::size_t calls = index % 2 == 0 ? std::size(kCalls) : 2;
        for (std::size_t c = 0; c < calls; ++c) {
            const SearchCall& call = kCalls[c];
            if (call.otherSide) fast->sideToMove = plain->sideToMove = -position.sideToMove;
            const SearchResult fastResult = Search(*fast, call.bound, call.depth, call.maxDepth);
            const SearchResult plainResult =
                reference::Search(*plain, call.bound, call.depth, call.maxDepth);
            SCOPED_TRACE(::testing::Message() << "bound " << call.bound << " depth " << call.depth
                                              << " maxDepth " << call.maxDepth);
            ASSERT_EQ(plainResult.value, fastResult.value);
            ExpectSamePosition(*plain, *fast);
            EXPECT_EQ(plainResult.bestMove, fastResult.bestMove);
            const Action& best = fastResult.bestMove;
            if (best.kind == ActionKind::Move) {
                EXPECT_TRUE(fast->IsLegalMove(best.fromRow, best.fromCol, best.toRow, best.toCol));
            }
            fast->sideToMove = plain->sideToMove = position.sideToMove;
            if (HasFailure()) return;
        }
    }
}

TEST(Search, LeavesThePositionAsItFoundIt) {
    for (const TurnStart& start : SharedCorpus()) {
        auto game = LoadedGame(start);
        game->sideToMove = -start.position.sideToMove;
        auto before = std::make_unique<Game>(*game);
        Search(*game, -SearchUnbounded, 0, 3);
        ExpectSamePosition(*before, *game);

        game->sideToMove = start.position.sideToMove;
        *before = *game;
        Search(*game, SearchUnbounded, 0, 4);
        ExpectSamePosition(*before, *game);
        if (HasFailure()) return;
    }
}

TEST(UnmakeMove, TakesBackEveryLegalMoveExactly) {
    for (const TurnStart& start : SharedCorpus()) {
        auto game = LoadedGame(start);
        MoveList list;
        const int count = GenerateMoves(*game, RepetitionBan(*game), +1, list);
        auto before = std::make_unique<Game>(*game);
        for (int i = 0; i < count; ++i) {
            const MoveEntry& m = list[i];
            if (IsFlipPlaceholder(m)) continue;
            const int moved = KindOf(game->board[m.fromRow][m.fromCol]);
            const int captured = KindOf(game->board[m.toRow][m.toCol]);
            game->MakeMove(ActionMove, m.fromRow, m.fromCol, m.toRow, m.toCol, true);
            UnmakeMove(*game, m.fromRow, m.fromCol, m.toRow, m.toCol, moved, captured);
            ExpectSamePosition(*before, *game);
        }
        if (HasFailure()) return;
    }
}

TEST(Search, AtItsLastPlyReturnsTheEvaluationWhateverTheBound) {
    // Side +1 is a General up.
    auto game = MakePosition({". 8 . . . . . 7", "", "", ". . . 14 . . . ."}, +1, +1);
    ASSERT_NE(0, game->Evaluate());
    for (const int bound : {-SearchUnbounded, -100, 0, 100, SearchUnbounded}) {
        EXPECT_EQ(game->Evaluate(), Search(*game, bound, 3, 3).value) << "bound " << bound;
    }
}

TEST(Search, WithEverythingFaceDownRecordsTheFlipPlaceholder) {
    auto game = std::make_unique<Game>();
    game->Deal();
    game->sideToMove = game->computerSide = +1;
    const SearchResult result = Search(*game, SearchUnbounded, 0, 4);
    EXPECT_EQ(game->Evaluate(), result.value);
    EXPECT_EQ(ActionKind::Flip, result.bestMove.kind);
    EXPECT_EQ(FlipPlaceholderRow, result.bestMove.fromRow);
    EXPECT_EQ(0, result.bestMove.fromCol);
    EXPECT_EQ(FlipPlaceholderRow, result.bestMove.toRow);
}

TEST(Search, ComputerWithoutPiecesOrFlipsGetsItsFloorAndRecordsNothing) {
    auto game = MakePosition({"9 . . . . . . .", "", "", ""}, -1, -1);
    const SearchResult result = Search(*game, SearchUnbounded, 0, 4);
    EXPECT_EQ(ComputerFloor, result.value);
    EXPECT_TRUE(result.bestMove.IsNone());
}

TEST(Search, HumanWithoutMovesOrFlipsGetsItsFloor) {
    // The human's Soldier in the corner cannot take the kind-2 pieces around it.
    auto game = MakePosition({"7 9 . . . . . .", "9 . . . . . . .", "", ""}, -1, +1);
    EXPECT_EQ(HumanFloor, Search(*game, -SearchUnbounded, 0, 3).value);
}

TEST(Search, AmongEqualMovesRecordsTheOneExaminedFirst) {
    // Two captures of a Soldier for the computer (+1): a step by its kind-5
    // piece on row 0 and a Cannon's jump on row 3. The jump's class comes
    // first although its piece comes later on the board.
    auto game = MakePosition({"12 7 . . . . . .", "", "", ". . . . 7 d3 . 13"}, +1, +1);
    const SearchResult result = Search(*game, SearchUnbounded, 0, 1);
    EXPECT_EQ(Action::Move(3, 7, 3, 4), result.bestMove);
    game->remainingMinus[6] -= 1;
    EXPECT_EQ(game->Evaluate(), result.value);
}

TEST(Search, NeverChoosesAPlainMoveTheRepetitionRuleForbids) {
    // The computer's kind-2 piece can only step right; with nothing to
    // capture that plain move comes before the flip placeholder.
    auto game = MakePosition({"9 . . . . . . .", "d3 . . . . . . .", "", ""}, +1, +1);
    const Action first = Search(*game, SearchUnbounded, 0, 4).bestMove;
    EXPECT_EQ(0, first.fromRow);
    EXPECT_EQ(0, first.fromCol);

    const RecentMove step{0, 0, 0, 1, 9};
    game->recentMoves = {step, RecentMove{0, 1, 0, 0, 9}, step};
    game->recentCount = 3;
    EXPECT_EQ(FlipPlaceholderRow, Search(*game, SearchUnbounded, 0, 4).bestMove.fromRow);
}

}  // namespace
}  // namespace kelvaro
