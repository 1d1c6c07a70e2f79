// The window of the last 8 plain moves that refuses a third repetition.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "tests/game/Invariants.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

// Side -1 has kind 2 at (0, 0) and kind 3 at (2, 0); side +1 has kind 11
// at (2, 1), kind 9 at (3, 6) and a face-down piece at (3, 0).
class RepetitionWindow : public ::testing::Test {
  protected:
    // Kind 2 shuttling between (0, 0) and (0, 1), kind 9 between (3, 6) and (3, 7).
    static constexpr RecentMove kThere{0, 0, 0, 1, 2};
    // Each constant holds from row, from col, to row, to col and kind, which is the form a window
    // entry takes.
    static constexpr RecentMove kBack{0, 1, 0, 0, 2};
    static constexpr RecentMove kPlusThere{3, 6, 3, 7, 9};
    static constexpr RecentMove kPlusBack{3, 7, 3, 6, 9};
    static constexpr RecentMove kOtherMinus{2, 0, 1, 0, 3};
    static constexpr RecentMove kOtherPlus{3, 6, 2, 6, 9};

    // Side -1 moves first, so Play must alternate minus and plus moves, as the shuttle lists do.
    std::unique_ptr<Game> game = testing::MakePosition(
        {"2 . . . . . . .", ". . . . . . . .", "3 11 . . . . . .", "d12 . . . . . 9 ."}, -1);

    bool IsLegal(const RecentMove& m) const {
        return game->IsLegalMove(m.fromRow, m.fromCol, m.toRow, m.toCol);
    }

    void Play(std::initializer_list<RecentMove> moves) {
        for (const RecentMove& m : moves) {
            EXPECT_TRUE(IsLegal(m)) << m.fromRow << m.fromCol << m.toRow << m.toCol;
            // false records a plain move in the window. The search test below passes true instead.
            game->MakeMove(ActionMove, m.fromRow, m.fromCol, m.toRow, m.toCol, false);
            EXPECT_TRUE(testing::CheckInvariants(*game));
        }
    }

    // Each shuttle move played twice: the window is full.
    void ShuttleTwice() {
        Play({kThere, kPlusThere, kBack, kPlusBack, kThere, kPlusThere, kBack, kPlusBack});
    }

    std::vector<RecentMove> Window() const {
        // Only the first recentCount entries are live.
        return {game->recentMoves.begin(), game->recentMoves.begin() + game->recentCount};
    }
};

TEST_F(RepetitionWindow, RefusesTheThirdRepetitionOnly) {
    Play({kThere, kPlusThere, kBack, kPlusBack});
    // After one round each shuttle move is in the window once, so one more is still allowed.
    EXPECT_TRUE(IsLegal(kThere)) << "the second repetition is allowed";
    Play({kThere, kPlusThere, kBack, kPlusBack});
    // Now kThere is in the window twice, so a third is refused.
    EXPECT_FALSE(IsLegal(kThere));
    EXPECT_TRUE(IsLegal({0, 0, 1, 0, 2})) << "other moves of the piece stay legal";
}

TEST_F(RepetitionWindow, TheSameSquaresWithAnotherKindAreNoRepetition) {
    ShuttleTwice();
    // Kind 4 replaces kind 2 on (0, 0). The key includes the kind, so this move has no entry yet.
    game->board[0][0] = FaceUpCode(4);
    EXPECT_TRUE(IsLegal(kThere));
}

TEST_F(RepetitionWindow, ANinthPlainMovePushesOutTheOldest) {
    ShuttleTwice();
    Play({kOtherMinus});
    // The window holds eight moves, so the ninth plain move pushed out the first kThere.
    EXPECT_EQ(Window(), (std::vector<RecentMove>{kPlusThere, kBack, kPlusBack, kThere, kPlusThere,
                                                 kBack, kPlusBack, kOtherMinus}));
}

TEST_F(RepetitionWindow, AMoveIsLegalAgainOnceAnEntryLeavesTheWindow) {
    ShuttleTwice();
    Play({kOtherMinus});
    // Once kOtherMinus pushed out the first kThere, one copy of kThere is left. kOtherPlus then
    // pushes out the older kPlusThere.
    EXPECT_FALSE(IsLegal(kPlusThere)) << "still twice in the window";
    Play({kOtherPlus});
    EXPECT_TRUE(IsLegal(kThere));
}

TEST_F(RepetitionWindow, CapturesAndFlipsNeitherCountNorClear) {
    ShuttleTwice();
    const std::vector<RecentMove> full = Window();
    // Side -1 is to move after eight moves, so kind 3 can take. The flip that follows is side +1's
    // turn.
    game->MakeMove(ActionMove, 2, 0, 2, 1, false);  // kind 3 takes kind 11
    game->MakeMove(ActionFlip, 3, 0, 3, 0, false);
    EXPECT_EQ(Window(), full);
    // kThere still appears twice, so it stays refused.
    EXPECT_FALSE(IsLegal(kThere));
}

TEST_F(RepetitionWindow, ACaptureAlongATwicePlayedMoveIsRefusedToo) {
    ShuttleTwice();
    // An enemy on (0, 1) makes kThere a capture, but its squares and kind still match two window
    // entries.
    game->board[0][1] = FaceUpCode(10);
    EXPECT_FALSE(IsLegal(kThere));
    game->board[0][0] = FaceUpCode(3);  // another kind on the same squares
    // Kind 3 taking kind 10 on those squares has no window entry.
    EXPECT_TRUE(IsLegal({0, 0, 0, 1, 3}));
}

TEST_F(RepetitionWindow, SearchMovesAreNeverRecordedButStillChecked) {
    Play({kThere, kPlusThere, kBack, kPlusBack, kThere, kPlusThere, kBack});
    // Side +1 is to move. true keeps this move out of the window.
    game->MakeMove(ActionMove, 3, 7, 3, 6, true);
    EXPECT_EQ(game->recentCount, 7);
    // The seven real moves hold kThere twice, so the third is refused even during a search.
    EXPECT_FALSE(IsLegal(kThere)) << "the search is refused a third repetition of real moves";
    game->MakeMove(ActionMove, 0, 0, 1, 0, true);
    EXPECT_EQ(game->recentCount, 7);
}

}  // namespace
}  // namespace kelvaro
