// MakeMove: what a flip, a plain move and a capture change, the turn, and
// the rule that the first flip decides the sides.

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/Random.h"
#include "tests/game/CaseName.h"
#include "tests/game/Invariants.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::CheckInvariants;
using testing::MakePosition;

// Nine pieces, two of them face down (kinds 3 and 12). Kinds 1 to 7 are side -1 and kinds 8 to 14
// are side +1, as the victim indexing in the capture test relies on.
constexpr testing::BoardRows kMidgame = {"d3 9 . . . . . .", "2 10 . . . . . 7",
                                         ". 13 . d12 . . 1 14", ". . . . . . . ."};

TEST(MakeMove, FlipTurnsThePieceFaceUpAndPassesTheTurn) {
    auto game = MakePosition(kMidgame, +1);
    // (100, 100) lies off the board; the flip uses only its source square. The test expects a flip
    // to add no window entry.
    game->MakeMove(ActionFlip, 0, 0, 100, 100, false);
    EXPECT_EQ(game->board[0][0], FaceUpCode(3));
    EXPECT_EQ(game->faceDownCount, 1);
    EXPECT_EQ(game->piecesOnBoard, 9);
    EXPECT_EQ(game->sideToMove, -1);
    EXPECT_EQ(game->recentCount, 0);
    EXPECT_TRUE(CheckInvariants(*game));
}

TEST(MakeMove, PlainMoveChangesNoCounter) {
    auto game = MakePosition(kMidgame, -1);
    // The whole Game is copied so every counter can be compared after the move.
    const Game before = *game;
    game->MakeMove(ActionMove, 1, 0, 2, 0, false);
    EXPECT_EQ(game->board[1][0], 0u);
    EXPECT_EQ(game->board[2][0], FaceUpCode(2));
    EXPECT_EQ(game->faceDownCount, before.faceDownCount);
    EXPECT_EQ(game->piecesOnBoard, before.piecesOnBoard);
    EXPECT_EQ(game->remainingMinus, before.remainingMinus);
    EXPECT_EQ(game->remainingPlus, before.remainingPlus);
    EXPECT_EQ(game->sideToMove, +1);
    ASSERT_EQ(game->recentCount, 1);
    // A window entry holds the from and to squares and the moving kind, here kind 2.
    EXPECT_EQ(game->recentMoves[0], (RecentMove{1, 0, 2, 0, 2}));
    EXPECT_TRUE(CheckInvariants(*game));
}

struct CaptureCase {
    const char* name;
    int sideToMove;
    int fromRow, fromCol, toRow, toCol;
    int victim;
};

class Captures : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(Captures, LowerTheVictimsRemainingCountAndPiecesOnBoard) {
    const CaptureCase& c = GetParam();
    auto game = MakePosition(kMidgame, c.sideToMove);
    ASSERT_TRUE(game->IsLegalMove(c.fromRow, c.fromCol, c.toRow, c.toCol));
    // Read before the move, because the move empties the source square.
    const int mover = KindOf(game->board[c.fromRow][c.fromCol]);
    // The expected victim count drops by one: index victim - 8 for side +1 kinds, victim - 1 for
    // side -1 kinds. For example, victim 10 lowers remainingPlus[2].
    KindCounts plus = game->remainingPlus;
    KindCounts minus = game->remainingMinus;
    (c.victim >= 8 ? plus[c.victim - 8] : minus[c.victim - 1]) -= 1;

    game->MakeMove(ActionMove, c.fromRow, c.fromCol, c.toRow, c.toCol, false);

    EXPECT_EQ(game->board[c.fromRow][c.fromCol], 0u);
    EXPECT_EQ(game->board[c.toRow][c.toCol], FaceUpCode(mover));
    EXPECT_EQ(game->remainingPlus, plus);
    EXPECT_EQ(game->remainingMinus, minus);
    // kMidgame holds nine pieces, so any single capture leaves eight.
    EXPECT_EQ(game->piecesOnBoard, 8);
    EXPECT_EQ(game->sideToMove, -c.sideToMove);
    EXPECT_EQ(game->recentCount, 0) << "a capture is not a plain move";
    EXPECT_TRUE(CheckInvariants(*game));
}

// PlusCannonJump sends kind 13 from (2, 1) over the face-down 12 at (2, 3) onto kind 1 at (2, 6).
// PlusSoldierTakesGeneral has kind 14 take kind 1 by a step.
INSTANTIATE_TEST_SUITE_P(
    Table, Captures,
    ::testing::Values(CaptureCase{"MinusStep", -1, 1, 0, 1, 1, 10},
                      CaptureCase{"MinusSoldierTakesSoldier", -1, 1, 7, 2, 7, 14},
                      CaptureCase{"PlusCannonJump", +1, 2, 1, 2, 6, 1},
                      CaptureCase{"PlusSoldierTakesGeneral", +1, 2, 7, 2, 6, 1}),
    testing::CaseName());

struct FirstFlip {
    const char* name;
    int kind;
    bool computerFlips;
    int computerSide;   // after the side rule
    int sideAfterFlip;  // sideToMove after MakeMove: the other player's side
};

class FirstFlips : public ::testing::TestWithParam<FirstFlip> {};

TEST_P(FirstFlips, GiveTheFlipperTheSideOfThePiece) {
    const FirstFlip& c = GetParam();
    auto game = MakePosition({"d1 . .", ". .", ". .", ". ."}, +1);
    game->board[0][0] = FaceDownCode(c.kind);
    game->RecountPieces();
    // The first flip decides sides only while sidesUndecided is set, and MakePosition clears it.
    game->sidesUndecided = true;
    // Whatever the fields held before the first flip must not matter.
    game->sideToMove = -SideOfKind(c.kind);
    // Both fields start opposite to their expected values, so the checks below pass only if
    // TakeSidesOnFirstFlip overwrites them.
    game->computerSide = c.computerFlips ? -SideOfKind(c.kind) : SideOfKind(c.kind);

    game->TakeSidesOnFirstFlip(0, 0, c.computerFlips);
    EXPECT_FALSE(game->sidesUndecided);
    // The flipper moves first and plays the side of the flipped kind. The computer gets that side
    // only when it is the flipper, e.g. a human flipping kind 3 takes -1 and leaves +1 to the
    // computer.
    EXPECT_EQ(game->sideToMove, SideOfKind(c.kind));
    EXPECT_EQ(game->computerSide, c.computerSide);
    // The flip itself then hands the turn to the other side.
    game->MakeMove(ActionFlip, 0, 0, 0, 0, false);
    EXPECT_EQ(game->sideToMove, c.sideAfterFlip);
}

// computerSide follows who flips. In ComputerFlipsPlus, kind 8 gives the computer +1, and after
// the flip -1 is to move.
INSTANTIATE_TEST_SUITE_P(Table, FirstFlips,
                         ::testing::Values(FirstFlip{"HumanFlipsMinus", 3, false, +1, +1},
                                           FirstFlip{"HumanFlipsPlus", 10, false, -1, -1},
                                           FirstFlip{"ComputerFlipsMinus", 7, true, -1, +1},
                                           FirstFlip{"ComputerFlipsPlus", 8, true, +1, -1}),
                         testing::CaseName());

TEST(MakeMove, LaterFlipsChangeNoSide) {
    auto game = MakePosition({"d1 d8 .", ". .", ". .", ". ."}, +1, -1);
    // sidesUndecided is already false here, so this call leaves sideToMove and computerSide as
    // MakePosition set them.
    game->TakeSidesOnFirstFlip(0, 0, false);
    EXPECT_EQ(game->sideToMove, +1);
    EXPECT_EQ(game->computerSide, -1);
    game->MakeMove(ActionFlip, 0, 1, 0, 1, false);  // the opponent's piece
    EXPECT_EQ(game->sideToMove, -1);
    EXPECT_EQ(game->computerSide, -1);
}

TEST(MakeMove, UnknownActionOnlyPassesTheTurn) {
    auto game = MakePosition(kMidgame, -1);
    const Game before = *game;
    // Action 7 is unknown. The board must stay as it was, yet the turn still passes.
    game->MakeMove(7, 1, 0, 2, 0, false);
    EXPECT_EQ(game->board, before.board);
    EXPECT_EQ(game->sideToMove, +1);
}

// Unapproved actions never come from the game; they must still leave a
// well-formed board whose counters agree with it.
TEST(MakeMove, UnapprovedActionsLeaveTheBoardWellFormed) {
    auto game = MakePosition(kMidgame, -1);
    game->MakeMove(ActionFlip, 0, 2, 0, 2, false);  // an empty square
    game->MakeMove(ActionFlip, 0, 1, 0, 1, false);  // a face-up piece
    game->MakeMove(ActionMove, 0, 3, 0, 4, false);  // from an empty square
    EXPECT_TRUE(CheckInvariants(*game));
    // Each of the three calls passed the turn, -1 to +1 to -1 to +1, even though none was an
    // approved action.
    EXPECT_EQ(game->sideToMove, +1);
}

}  // namespace
}  // namespace kelvaro
