// The end of a game with every rule applied (JudgeGame): a side without
// pieces, a side to move without an action, the quiet-ply draw and the dead
// position; and how real plays keep the count of quiet plies.

#include <gtest/gtest.h>

#include "game/GameEnd.h"
#include "tests/game/CaseName.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::MakePosition;

struct EndCase {
    const char* name;
    testing::BoardRows rows;
    int sideToMove;
    int computerSide;
    int quietPlies;
    Outcome expected;
};

class EndRules : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndRules, JudgeTheCraftedPosition) {
    const EndCase& c = GetParam();
    auto game = MakePosition(c.rows, c.sideToMove, c.computerSide);
    game->quietPlies = c.quietPlies;
    const Outcome outcome = JudgeGame(*game);
    EXPECT_EQ(outcome.result, c.expected.result);
    EXPECT_EQ(outcome.end, c.expected.end);
    EXPECT_EQ(IsDeadPosition(*game), c.expected.end == GameEnd::DeadPosition);
}

constexpr Outcome kGoesOn{};
constexpr Outcome kHumanLostNoAction{ResultHumanLost, GameEnd::NoAction};
constexpr Outcome kHumanWonNoAction{ResultHumanWon, GameEnd::NoAction};
constexpr Outcome kNoProgress{ResultDraw, GameEnd::NoProgress};
constexpr Outcome kDead{ResultDraw, GameEnd::DeadPosition};

// Side -1's Soldier in the corner, hemmed in by enemy pieces it cannot take;
// side +1 has a piece that can still move.
constexpr testing::BoardRows kSoldierHemmedIn = {"7 9", "10", ".", ". . . . . . . 8"};
// The same with a face-down piece left: a flip is always an action.
constexpr testing::BoardRows kHemmedInWithFlip = {"7 9", "10", ".", ". . . . . . d3 8"};
// Side -1's Cannon hemmed in, with a face-up enemy one screen away on its
// row: the jump is its one action.
constexpr testing::BoardRows kCannonCanJump = {"6 9 11", "10", ".", "."};
constexpr testing::BoardRows kCannonNoTarget = {"6 9", "10", ".", "."};
// Plenty of play left on both sides.
constexpr testing::BoardRows kOpen = {". 2 . . . . . .", ". . . 5 . . . .", ". . 9 . . . 12",
                                      ". . . . . . . ."};
constexpr testing::BoardRows kCannonAgainstCannon = {"6", ".", ". . . . . 13", "."};
constexpr testing::BoardRows kCannonAgainstSoldier = {". . . 14", ".", "6", "."};
constexpr testing::BoardRows kCannonsAndAThirdPiece = {"6", ". . . 7", ". . . . . 13", "."};
constexpr testing::BoardRows kCannonAgainstCannonFaceDown = {"6", ".", ". . . . . d13", "."};
constexpr testing::BoardRows kCannonAgainstGeneral = {"6", ".", ". . . . . 8", "."};
constexpr testing::BoardRows kSoldierAgainstKindTwo = {"7", ".", ". . . . . 9", "."};
constexpr testing::BoardRows kOnlyPlusLeft = {".", ". 10", ".", "."};

INSTANTIATE_TEST_SUITE_P(
    Table, EndRules,
    ::testing::Values(
        EndCase{"HumanHemmedInLoses", kSoldierHemmedIn, -1, +1, 0, kHumanLostNoAction},
        EndCase{"ComputerHemmedInLoses", kSoldierHemmedIn, -1, -1, 0, kHumanWonNoAction},
        EndCase{"HemmedInNotToMoveGoesOn", kSoldierHemmedIn, +1, +1, 0, kGoesOn},
        EndCase{"HemmedInWithAFlipLeftGoesOn", kHemmedInWithFlip, -1, +1, 0, kGoesOn},
        EndCase{"CannonJumpIsAnAction", kCannonCanJump, -1, +1, 0, kGoesOn},
        EndCase{"CannonWithoutAJumpLoses", kCannonNoTarget, -1, -1, 0, kHumanWonNoAction},
        EndCase{"QuietPly179GoesOn", kOpen, +1, +1, QuietPlyLimit - 1, kGoesOn},
        EndCase{"QuietPly180IsDrawn", kOpen, +1, +1, QuietPlyLimit, kNoProgress},
        EndCase{"QuietLimitBeforeNoAction", kSoldierHemmedIn, -1, +1, QuietPlyLimit, kNoProgress},
        EndCase{"LastPieceLostBeforeQuietLimit", kOnlyPlusLeft, -1, +1, QuietPlyLimit,
                Outcome{ResultHumanLost, GameEnd::Captured}},
        EndCase{"CannonAgainstCannonIsDead", kCannonAgainstCannon, +1, +1, 0, kDead},
        EndCase{"CannonAgainstSoldierIsDead", kCannonAgainstSoldier, -1, +1, 3, kDead},
        EndCase{"CannonsWithAThirdPieceGoOn", kCannonsAndAThirdPiece, +1, +1, 0, kGoesOn},
        EndCase{"FaceDownPieceKeepsItAlive", kCannonAgainstCannonFaceDown, -1, +1, 0, kGoesOn},
        EndCase{"GeneralTakesCannonGoesOn", kCannonAgainstGeneral, +1, -1, 0, kGoesOn},
        EndCase{"KindTwoTakesSoldierGoesOn", kSoldierAgainstKindTwo, -1, -1, 0, kGoesOn}),
    testing::CaseName());

TEST(EndRules, NothingEndsWhileTheSidesAreUndecided) {
    auto game = MakePosition(kSoldierHemmedIn, -1, +1);
    game->quietPlies = QuietPlyLimit;
    game->sidesUndecided = true;
    EXPECT_EQ(JudgeGame(*game), kGoesOn);
}

TEST(EndRules, AMoveBannedAsAThirdRepetitionLeavesNoAction) {
    // The Soldier's one free step has been played twice in the window.
    auto game = MakePosition({"7 .", "10", ".", ". . . . . . . 8"}, -1, +1);
    ASSERT_TRUE(HasAnyAction(*game));
    game->recentMoves[0] = {0, 0, 0, 1, 7};
    game->recentMoves[1] = {0, 1, 0, 0, 7};
    game->recentMoves[2] = {0, 0, 0, 1, 7};
    game->recentCount = 3;
    EXPECT_FALSE(HasAnyAction(*game));
    EXPECT_EQ(JudgeGame(*game), kHumanLostNoAction);
}

TEST(EndRules, TheWinningSideFollowsTheResult) {
    auto game = MakePosition(kOpen, +1, -1);
    EXPECT_EQ(WinningSide(*game, ResultHumanLost), -1);
    EXPECT_EQ(WinningSide(*game, ResultHumanWon), +1);
    EXPECT_EQ(WinningSide(*game, ResultDraw), 0);
    EXPECT_EQ(WinningSide(*game, ResultOngoing), 0);
}

// What one play does to the count of quiet plies, from a count of 50 (or the
// limit).
struct QuietCase {
    const char* name;
    int action;
    int fromRow, fromCol, toRow, toCol;
    bool inSearch;
    int before;
    int after;
};

class QuietPlies : public ::testing::TestWithParam<QuietCase> {};

// Side +1 to move: kind 9 at (0,1) may step to (0,2) or take the kind 5 at
// (1,1); the face-down piece at (0,0) may be flipped.
constexpr testing::BoardRows kQuietBoard = {"d3 9 . .", ". 5 . .", ". . . 12", "."};

TEST_P(QuietPlies, AreCountedByRealPlaysOnly) {
    const QuietCase& c = GetParam();
    auto game = MakePosition(kQuietBoard, +1, +1);
    game->quietPlies = c.before;
    game->MakeMove(c.action, c.fromRow, c.fromCol, c.toRow, c.toCol, c.inSearch);
    EXPECT_EQ(game->quietPlies, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuietPlies,
    ::testing::Values(QuietCase{"PlainMoveCounts", ActionMove, 0, 1, 0, 2, false, 50, 51},
                      QuietCase{"CaptureResets", ActionMove, 0, 1, 1, 1, false, 50, 0},
                      QuietCase{"FlipResets", ActionFlip, 0, 0, 0, 0, false, 50, 0},
                      QuietCase{"TrialMoveLeavesIt", ActionMove, 0, 1, 0, 2, true, 50, 50},
                      QuietCase{"TrialCaptureLeavesIt", ActionMove, 0, 1, 1, 1, true, 50, 50},
                      QuietCase{"HeldAtTheLimit", ActionMove, 0, 1, 0, 2, false, QuietPlyLimit,
                                QuietPlyLimit}),
    testing::CaseName());

TEST(QuietPlies, ADealStartsTheCountAgain) {
    auto game = MakePosition(kQuietBoard, +1, +1);
    game->quietPlies = 120;
    game->Deal();
    EXPECT_EQ(game->quietPlies, 0);
}

}  // namespace
}  // namespace kelvaro
