// The click rules: selecting, moving, capturing, re-selecting and flipping,
// the two ticks the computer takes to reply, and the first flip deciding
// the sides.

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "tests/game/Invariants.h"

namespace kelvaro::test {
namespace {

constexpr int NoEffect = -1;

// Human plays side +1 and is to move; (0,0) holds its kind 12.
const testing::BoardRows kSelectBoard = {
    "12 4 d3 . . . . .",
    ". 11 . . . . . .",
    ". . . . . . . d7",
    ". . . . . . . 1",
};

struct TargetCase {
    const char* name;
    int row, col;  // the second click, with (0,0) selected
    int selectedRow, selectedCol;
    int effect;
    bool moved;    // the piece left (0,0) and a reply is pending
    bool flipped;  // the target was turned face up
};

class SecondClickTest : public AppTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SecondClickTest, ActsOnTheTarget) {
    const TargetCase& c = GetParam();
    SetPosition(kSelectBoard, +1, -1);
    ClickSquare(0, 0);
    ASSERT_EQ(ui().selected, (BoardSquare{0, 0}));
    ASSERT_EQ(app->lastEffect, EffectBtn);
    const int effects = app->effectsPlayed;
    app->lastEffect = NoEffect;

    ClickSquare(c.row, c.col);
    EXPECT_EQ(ui().selected, (BoardSquare{c.selectedRow, c.selectedCol}));
    EXPECT_EQ(app->lastEffect, c.effect);
    EXPECT_EQ(app->effectsPlayed, effects + (c.effect == NoEffect ? 0 : 1));
    EXPECT_EQ(app->game.board[0][0] == 0, c.moved);
    if (c.moved) {
        EXPECT_EQ(app->game.board[c.row][c.col], FaceUpCode(12));
    }
    EXPECT_EQ(IsFaceUpCode(app->game.board[0][2]), c.flipped);
    const bool acted = c.moved || c.flipped;
    EXPECT_EQ(app->replyCountdown.TicksLeft(), acted ? ReplyTicks : 0);
    EXPECT_EQ(app->history.Count(), acted ? 2 : 1);
    EXPECT_TRUE(ScreenShowsBoard());
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SecondClickTest,
    ::testing::Values(
        TargetCase{"PlainMoveKeepsThePieceSelected", 1, 0, 1, 0, EffectTurn, true, false},
        TargetCase{"CaptureKeepsThePieceSelected", 0, 1, 0, 1, EffectTurn, true, false},
        TargetCase{"OwnPieceIsReselected", 1, 1, 1, 1, EffectBtn, false, false},
        TargetCase{"FaceDownTargetIsFlipped", 0, 2, 0, 0, EffectMove, false, true},
        TargetCase{"FarEmptySquareDoesNothing", 0, 5, 0, 0, NoEffect, false, false},
        TargetCase{"EnemyPieceOutOfReachDoesNothing", 3, 7, 0, 0, NoEffect, false, false}),
    CaseName());

class OwnPiecesTest : public AppTest, public ::testing::WithParamInterface<GameMode> {};

// Against the computer and between two players alike, only the pieces of
// the player at the mouse can be picked up, and the ring never stays on a
// piece that is not theirs: between two players it goes when the turn passes.
TEST_P(OwnPiecesTest, OnlyThePlayersOwnPiecesCanBeSelected) {
    const GameMode mode = GetParam();
    StartGame(mode);
    SetPosition(kSelectBoard, +1, -1);
    const int effects = app->effectsPlayed;
    ClickSquare(3, 7);
    EXPECT_FALSE(ui().selected);
    EXPECT_EQ(app->effectsPlayed, effects);
    ClickSquare(0, 0);
    ClickSquare(1, 0);
    ASSERT_EQ(app->game.board[1][0], FaceUpCode(12));
    if (mode == GameMode::TwoPlayers) {
        EXPECT_FALSE(ui().selected) << "side -1 is to move now";
        ClickSquare(3, 7);
        EXPECT_EQ(ui().selected, (BoardSquare{3, 7}));
    } else {
        EXPECT_EQ(ui().selected, (BoardSquare{1, 0})) << "still the player's piece";
    }
}

std::string ModeName(const ::testing::TestParamInfo<GameMode>& mode) {
    return mode.param == GameMode::TwoPlayers ? "TwoPlayers" : "AgainstTheComputer";
}

INSTANTIATE_TEST_SUITE_P(Modes, OwnPiecesTest,
                         ::testing::Values(GameMode::AgainstComputer, GameMode::TwoPlayers),
                         ModeName);

// A click on the selected piece, or a right click, puts it down; neither
// plays a move.
TEST_F(AppTest, ClickingTheSelectedPieceAgainOrARightClickDeselects) {
    SetPosition(kSelectBoard, +1, -1);
    ClickSquare(0, 0);
    ASSERT_EQ(ui().selected, (BoardSquare{0, 0}));
    ClickSquare(0, 0);
    EXPECT_FALSE(ui().selected);
    EXPECT_EQ(app->lastEffect, EffectBtn);
    ClickSquare(1, 1);
    ASSERT_EQ(ui().selected, (BoardSquare{1, 1}));
    MoveTo(SquarePoint(2, 3).x, SquarePoint(2, 3).y);
    app->OnRightButtonDown();
    EXPECT_FALSE(ui().selected);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_EQ(app->replyCountdown.TicksLeft(), 0);
}

TEST_F(AppTest, ClicksWaitTwoTicksForTheComputersReply) {
    const Square first = FaceDownOfSide(app->game, +1);
    ClickSquare(first.row, first.col);
    ASSERT_EQ(app->lastEffect, EffectMove);
    ASSERT_EQ(app->replyCountdown.TicksLeft(), 2);
    const Board afterFlip = app->game.board;

    for (int tick = 0; tick < 2; ++tick) {
        ClickSquare(3, 7);
        DoubleClickSquare(3, 6);
        EXPECT_EQ(app->game.board, afterFlip) << "tick " << tick;
        EXPECT_EQ(app->history.Count(), 2);
        Tick();
    }
    EXPECT_EQ(app->replyCountdown.TicksLeft(), 0);
    EXPECT_EQ(app->history.Count(), 3) << "the computer replied on the second tick";
    EXPECT_EQ(app->game.faceDownCount, Squares - 2);
    EXPECT_EQ(app->lastEffect, EffectMove) << "the computer's flip sounds like one";
    EXPECT_TRUE(ScreenShowsBoard());
    Tick();
    EXPECT_EQ(app->history.Count(), 3) << "one reply per human action";

    const Square next = FaceDownOfSide(app->game, -1);
    DoubleClickSquare(next.row, next.col);
    EXPECT_EQ(app->history.Count(), 4);
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

TEST_F(AppTest, TwoPlayersAreNeverKeptWaitingAndGetNoReply) {
    StartGame(GameMode::TwoPlayers);
    for (int ply = 0; ply < 6; ++ply) {
        const Square square = FaceDownOfSide(app->game, ply % 2 == 0 ? +1 : -1);
        ClickSquare(square.row, square.col);
        EXPECT_EQ(app->history.Count(), 2 + ply);
        EXPECT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    }
    for (int tick = 0; tick < 10; ++tick) Tick();
    EXPECT_EQ(app->history.Count(), 7);
    EXPECT_EQ(app->game.faceDownCount, Squares - 6);
}

std::string SideName(const ::testing::TestParamInfo<int>& side) {
    return side.param > 0 ? "Plus" : "Minus";
}

class FirstFlipTest : public AppTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstFlipTest, GivesTheFlipperTheSideOfThePiece) {
    const int side = GetParam();
    ASSERT_TRUE(app->game.sidesUndecided);
    const Square square = FaceDownOfSide(app->game, side);
    DoubleClickSquare(square.row, square.col);
    EXPECT_FALSE(app->game.sidesUndecided);
    EXPECT_EQ(app->game.computerSide, -side);
    EXPECT_EQ(app->game.sideToMove, -side) << "the computer acts next";
    TickUntilReplied();
    EXPECT_EQ(app->game.sideToMove, side) << "and then the human";
    EXPECT_EQ(app->game.computerSide, -side);
}

INSTANTIATE_TEST_SUITE_P(Sides, FirstFlipTest, ::testing::Values(+1, -1), SideName);

TEST_F(AppTest, TheComputerOpensWhenTheHumanIsSecond) {
    app->PressControl(ControlNewGame);
    app->PressControl(ControlComputerFirst);
    ASSERT_EQ(ui().dialogChoice.firstPlayer, FirstPlayer::Computer);
    ASSERT_EQ(ui().firstPlayer, FirstPlayer::Human) << "not before Start";
    const int effects = app->effectsPlayed;
    app->PressControl(ControlStart);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Computer);
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(app->history.Count(), 2);
    EXPECT_EQ(app->game.faceDownCount, Squares - 1);
    EXPECT_FALSE(app->game.sidesUndecided);
    EXPECT_EQ(app->game.sideToMove, -app->game.computerSide);
    EXPECT_EQ(app->effectsPlayed, effects + 2) << "the computer's flip and the control";
    EXPECT_EQ(app->replyCountdown.TicksLeft(), 0);
    EXPECT_TRUE(ScreenShowsBoard());
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

struct LastMoveCase {
    const char* name;
    testing::BoardRows rows;  // the human plays side +1 and is to move
    int fromRow, fromCol, toRow, toCol;
};

// The human's move leaves the computer without a reply: the game ends with
// the human as winner and the board stays as the human left it.
class LastMoveTest : public AppTest, public ::testing::WithParamInterface<LastMoveCase> {};

TEST_P(LastMoveTest, EndsTheGameWithoutAReply) {
    const LastMoveCase& c = GetParam();
    SetPosition(c.rows, +1, -1);
    ClickSquare(c.fromRow, c.fromCol);
    ClickSquare(c.toRow, c.toCol);
    ASSERT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    const Board left = app->game.board;
    Tick();
    Tick();
    EXPECT_EQ(ui().result, ShownResult::HumanWon);
    EXPECT_EQ(app->game.board, left);
    EXPECT_EQ(app->history.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LastMoveTest,
    ::testing::Values(
        // The capture takes side -1's last piece; even with no frame in
        // between, the tick that would bring the reply finds the game over.
        LastMoveCase{"TheLastPieceTaken",
                     {"12 4 . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . ."},
                     0,
                     0,
                     0,
                     1},
        // Side -1 keeps one piece, its kind 4 boxed into the corner by pieces
        // it cannot take, and has no face-down square to flip.
        LastMoveCase{"NothingLeftToPlay",
                     {"4 12 . . . . . .", "10 . . . . . . .", ". . . . . . . .", ". . . . . . . 9"},
                     3,
                     7,
                     3,
                     6}),
    CaseName());

}  // namespace
}  // namespace kelvaro::test
