#include "ai/FlipChoice.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Random.h"
#include "tests/ai/GameFields.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::ExpectSamePosition;
using testing::LoadedGame;
using testing::MakePosition;
using testing::SharedCorpus;

constexpr std::uint32_t kClock = 1700001234u;

std::unique_ptr<Game> FreshDeal() {
    SetClockOverride(kClock);
    auto game = std::make_unique<Game>();
    game->Deal();
    game->sideToMove = game->computerSide = +1;
    return game;
}

TEST(ChooseFlip, OnAFreshDealScoresInnerSquaresZeroBordersMinusOneCornersMinusTwo) {
    auto game = FreshDeal();
    const FlipChoice choice = ChooseFlip(*game);
    EXPECT_EQ(0, choice.score);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const bool rowEdge = row == 0 || row == Rows - 1;
            const bool colEdge = col == 0 || col == Cols - 1;
            const int expected = rowEdge && colEdge ? -2 : (rowEdge || colEdge ? -1 : 0);
            EXPECT_EQ(expected, choice.scores[row][col]) << row << "," << col;
        }
    }
    EXPECT_GE(choice.row, 1);
    EXPECT_LE(choice.row, 2);
    EXPECT_GE(choice.col, 1);
    EXPECT_LE(choice.col, 6);
}

TEST(ChooseFlip, ReseedsFromTheClockSoTheSameSecondGivesTheSamePick) {
    auto game = FreshDeal();
    const FlipChoice first = ChooseFlip(*game);
    for (int i = 0; i < 7; ++i) NextRandom();
    const FlipChoice again = ChooseFlip(*game);
    EXPECT_EQ(first.row, again.row);
    EXPECT_EQ(first.col, again.col);
}

TEST(ChooseFlip, LeavesThePositionAsItFoundIt) {
    for (const TurnStart& start : SharedCorpus()) {
        auto game = LoadedGame(start);
        auto before = std::make_unique<Game>(*game);
        ChooseFlip(*game);
        ExpectSamePosition(*before, *game);
        if (HasFailure()) return;
    }
}

TEST(ChooseFlip, WithoutFaceDownSquaresScoresMinus10000AndStillNamesASquare) {
    auto game = MakePosition({"8 . . . . . . .", ". . . 3 . . . .", "", ". . . . . . . 13"}, +1);
    for (std::uint32_t clock = kClock; clock < kClock + 40; ++clock) {
        SetClockOverride(clock);
        const FlipChoice choice = ChooseFlip(*game);
        EXPECT_EQ(NotFaceDownScore, choice.score);
        EXPECT_TRUE(OnBoard(choice.row, choice.col));
        EXPECT_FALSE(game->IsFaceDown(choice.row, choice.col));
    }
}

TEST(RateFlipSquare, ASquareBesideFaceUpCannonsOnlyScoresMinusFour) {
    auto game = MakePosition({"d3 13 . . . . . .", "6 . . . . . . .", "", ""}, +1);
    FlipAnalysis analysis;
    TakeFlipCensus(*game, analysis);
    EXPECT_EQ(-4, RateFlipSquare(*game, analysis, 0, 0, 0));
}

TEST(RateFlipSquare, FollowsAnEmptySquareOnceMoreAtDepthThreeWithWeightOne) {
    // (0,0) hides the computer's only face-down piece, a Soldier. Its empty
    // neighbour (1,0) touches a human Soldier that the hidden one could take
    // (+1 at weight 1 over 1 hidden piece) and (0,0) itself (crowd 1): -2.
    auto game = MakePosition({"d14 13 . . . . . .", ". 7 . . . . . .", "", ""}, +1);
    FlipAnalysis analysis;
    TakeFlipCensus(*game, analysis);
    EXPECT_EQ(-4 + -2, RateFlipSquare(*game, analysis, 0, 0, 3));
    EXPECT_EQ(-4, RateFlipSquare(*game, analysis, 0, 0, 4));  // the empty square is not followed
    EXPECT_EQ(FaceDownCode(14), game->board[0][0]);
    EXPECT_EQ(0u, game->board[1][0]);
}

TEST(ChooseFlip, PrefersTheSquareBesideAPieceTheHiddenPiecesCouldTake) {
    // Mirror images: (0,0) beside the human's Soldier, which most hidden
    // kinds of the computer take; (0,7) beside the human's General, which
    // takes most of them.
    auto game = MakePosition({"d9 7 . . . . 1 d10", "", "", "d8 d11 d12 d13 d13 d12 d11 d14"}, +1);
    const FlipChoice choice = ChooseFlip(*game);
    EXPECT_GT(choice.scores[0][0], choice.scores[0][7]);
}

// A human Cannon (the computer plays +1) with face-down neighbours and
// nothing to jump to: its neighbours gain (cannonWeight * 16) / 3, the
// other squares nothing.
TEST(RateCannonLines, AHumanCannonWithoutTargetsRaisesItsFaceDownNeighbours) {
    for (const int weight : {1, 2, 3}) {
        auto game =
            MakePosition({". d3 . . . . . .", "d9 6 d10 . . . . .", ". d4 . . . . d11 .", ""}, +1);
        game->cannonWeight = weight;
        FlipAnalysis analysis;
        TakeFlipCensus(*game, analysis);
        EXPECT_EQ(0, RateCannonLines(*game, analysis, 1, 1, 0));
        const int raise = (weight * 16) / 3;  // 5, 10, 16
        for (const auto& [row, col] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
            EXPECT_EQ(NotFaceDownScore + raise, analysis.score[row][col]) << row << "," << col;
        }
        EXPECT_EQ(NotFaceDownScore, analysis.score[2][6]);
    }
}

TEST(RateCannonLines, RatesAJumpOntoAFaceDownSquareByTheHiddenKinds) {
    // The computer's Cannon (0,0), a hidden human Soldier as screen (0,1) and
    // a hidden computer General behind it (0,2). The only hidden human piece
    // is the Soldier: the jump would gain 1 point, times 16 over 2 hidden
    // pieces: 8, credited to the target square. The screen beside the
    // computer's own Cannon loses (3 * 16) / 3.
    auto game = MakePosition({"13 d7 d8 . . . . .", "", "", ""}, +1);
    game->cannonWeight = 3;
    FlipAnalysis analysis;
    TakeFlipCensus(*game, analysis);
    EXPECT_EQ(8, RateCannonLines(*game, analysis, 0, 0, 0));
    EXPECT_EQ(NotFaceDownScore - 16, analysis.score[0][1]);
    EXPECT_EQ(NotFaceDownScore + 8, analysis.score[0][2]);
    EXPECT_EQ(FaceUpCode(13), game->board[0][0]);
    EXPECT_EQ(FaceDownCode(8), game->board[0][2]);
}

TEST(RateCannonLines, RatesAJumpOntoAFaceUpEnemyAndMarksDownItsNeighbours) {
    // The computer's Cannon can take the human's kind-3 piece: bonus 4 at
    // weight 16. The screen, also beside the target, loses 16 and 12.
    auto game = MakePosition({"13 d7 3 . . . . .", "", "", ""}, +1);
    game->cannonWeight = 3;
    FlipAnalysis analysis;
    TakeFlipCensus(*game, analysis);
    EXPECT_EQ(64, RateCannonLines(*game, analysis, 0, 0, 0));
    EXPECT_EQ(NotFaceDownScore - 16 - 12, analysis.score[0][1]);
    EXPECT_EQ(NotFaceDownScore, analysis.score[0][2]);
}

}  // namespace
}  // namespace kelvaro
