// Taking plies back: when it is refused, how far it goes, what it restores
// (the counters follow the restored board), and a history that has filled
// up and keeps recording.

#include <gtest/gtest.h>

#include <vector>

#include "AppTestSupport.h"
#include "tests/game/Invariants.h"

namespace kelvaro::test {
namespace {

class TakeBackTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        dealt = app->game.board;
    }

    // Presses the take-back button and checks what it sounded: the click,
    // or the refusal.
    void TakeBack(int effect = EffectBtn) {
        const int effects = app->effectsPlayed;
        ClickControl(ControlTakeBack);
        EXPECT_EQ(app->effectsPlayed, effects + 1);
        EXPECT_EQ(app->lastEffect, effect);
    }

    void StartTwoPlayerGame() {
        StartGame(GameMode::TwoPlayers);
        dealt = app->game.board;
    }

    void FlipSomething() {
        const Square square = FaceDownOfSide(app->game, app->game.faceDownCount % 2 == 0 ? +1 : -1);
        ClickSquare(square.row, square.col);
    }

    Board dealt{};
};

TEST_F(TakeBackTest, RightAfterTheDealOnlyClicks) {
    TakeBack();
    EXPECT_EQ(app->game.board, dealt);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_TRUE(app->game.sidesUndecided);
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

TEST_F(TakeBackTest, AfterTheComputersReplyReturnsToTheDealWithTheSidesUndecided) {
    FlipSomething();
    TickUntilReplied();
    ASSERT_EQ(app->history.Count(), 3);
    TakeBack();
    EXPECT_EQ(app->game.board, dealt);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_TRUE(app->game.sidesUndecided);
    EXPECT_TRUE(ScreenShowsBoard());
    EXPECT_TRUE(testing::CheckInvariants(app->game)) << "the counters follow the restored board";
}

TEST_F(TakeBackTest, IsRefusedWhileTheComputerIsToReply) {
    FlipSomething();
    const Board flipped = app->game.board;
    TakeBack(EffectRefuse);
    EXPECT_EQ(app->game.board, flipped);
    EXPECT_EQ(app->history.Count(), 2);
    EXPECT_FALSE(app->game.sidesUndecided);
    TickUntilReplied();
    EXPECT_EQ(app->history.Count(), 3) << "the reply still comes";
}

TEST_F(TakeBackTest, TwoPlayersTakeBackOnePlyToTheDeal) {
    StartTwoPlayerGame();
    FlipSomething();
    ASSERT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    TakeBack();
    EXPECT_EQ(app->game.board, dealt);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_TRUE(app->game.sidesUndecided);
    EXPECT_EQ(app->game.faceDownCount, Squares);
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

TEST_F(TakeBackTest, TwoPlayersTakeBackTwoPliesEvenWithTheCountdownRunning) {
    StartTwoPlayerGame();
    FlipSomething();
    const Board afterFirst = app->game.board;
    const int sideAfterFirst = app->game.sideToMove;
    FlipSomething();
    FlipSomething();
    ASSERT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    TakeBack();
    EXPECT_EQ(app->game.board, afterFirst);
    EXPECT_EQ(app->history.Count(), 2);
    EXPECT_FALSE(app->game.sidesUndecided);
    EXPECT_EQ(app->game.sideToMove, sideAfterFirst) << "the same side is to move again";
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

TEST_F(TakeBackTest, RestoresTheCountersOfACapturedPiece) {
    // The human (side +1) takes the enemy kind 4; the computer replies.
    SetPosition({"12 4 . . . . . .", ". . . . . . . .", ". . . . . . . 7", ". . . . . . d3 14"}, +1,
                -1);
    const Board before = app->game.board;
    ClickSquare(0, 0);
    ClickSquare(0, 1);
    ASSERT_EQ(app->game.piecesOnBoard, 4);
    TickUntilReplied();
    ASSERT_EQ(app->history.Count(), 3);
    TakeBack();
    EXPECT_EQ(app->game.board, before);
    EXPECT_EQ(app->game.piecesOnBoard, 5);
    EXPECT_EQ(app->game.remainingMinus[3], 1);
    EXPECT_TRUE(testing::CheckInvariants(app->game));
    EXPECT_FALSE(app->game.sidesUndecided)
        << "back at the first snapshot held, which is not a deal";
    EXPECT_EQ(app->game.sideToMove, +1);
}

// Two cannons alone on the board can never capture (there is no piece to
// jump over), so two players can go on moving for as long as they like.
TEST_F(TakeBackTest, AFullHistoryKeepsRecordingAndTakesBackOnlyWholePairs) {
    StartTwoPlayerGame();
    SetPosition({". . . . . . . .", ". . 6 . . . . .", ". . . . . 13 . .", ". . . . . . . ."}, +1,
                -1);
    const int droppedBefore = app->history.Dropped();
    std::vector<Board> played{app->game.board};
    std::vector<int> toMove{app->game.sideToMove};
    EventPlayer player(7);
    constexpr int Plies = HistoryCapacity + 101;
    for (int ply = 0; ply < Plies; ++ply) {
        ASSERT_TRUE(player.PlayOne(*app)) << "ply " << ply;
        ASSERT_NE(app->game.board, played.back()) << "ply " << ply << " was not played";
        ASSERT_TRUE(ScreenShowsBoard()) << "ply " << ply;
        played.push_back(app->game.board);
        toMove.push_back(app->game.sideToMove);
    }
    EXPECT_EQ(app->history.Count(), HistoryCapacity);
    EXPECT_EQ(app->history.Dropped(), droppedBefore + Plies + 1 - HistoryCapacity);
    app->UpdateDrawingState();
    for (int square = 0; square < Squares; ++square) {
        const PieceCode cell = app->game.board[square / Cols][square % Cols];
        EXPECT_EQ(shown().cells[static_cast<std::size_t>(square)],
                  cell == 0 ? BoardViewEmpty : KindOf(cell))
            << "square " << square;
    }

    // Back through the history two plies at a time, down to the oldest
    // snapshot held, never to a single ply that would hand the move over.
    const int side = app->game.sideToMove;
    std::size_t shown = played.size() - 1;
    while (app->history.Count() >= 3) {
        TakeBack();
        shown -= 2;
        ASSERT_EQ(app->game.board, played[shown]);
        ASSERT_EQ(toMove[shown], side);
        ASSERT_TRUE(testing::CheckInvariants(app->game));
    }
    const Board oldest = app->game.board;
    TakeBack();
    EXPECT_EQ(app->game.board, oldest);
    EXPECT_FALSE(app->game.sidesUndecided);
    EXPECT_GE(app->history.Count(), 1);
    EXPECT_TRUE(ScreenShowsBoard());
}

}  // namespace
}  // namespace kelvaro::test
