// Evaluate, UpdateCannonWeight and GameResult.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Game.h"
#include "game/Random.h"
#include "tests/game/CaseName.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

// A game with both sides complete: the tables and counts of a deal.
std::unique_ptr<Game> FullMaterial(int computerSide, int cannonWeight) {
    // Each test gets its own fresh Game from here, so changing its remaining counts cannot leak
    // into another case. With full material on both sides, Evaluate starts from zero.
    auto game = std::make_unique<Game>();
    game->SetFullMaterial();
    game->computerSide = computerSide;
    game->cannonWeight = cannonWeight;
    return game;
}

// Full material scores zero for either computer side and any Cannon weight. The scores in the
// tests below are therefore pure differences from the full counts.
TEST(Evaluate, IsZeroWithAllPiecesPresent) {
    for (int side : {-1, +1}) {
        for (int weight : {1, 2, 3}) EXPECT_EQ(FullMaterial(side, weight)->Evaluate(), 0);
    }
}

TEST(Evaluate, IsZeroAfterFlipsWithoutCaptures) {
    // Deal runs under a fixed clock override, so the same deal comes up on every run. The override
    // is cleared straight after.
    SetClockOverride(42);
    auto game = std::make_unique<Game>();
    game->Deal();
    ClearClockOverride();
    // Sides are taken at (0, 0), the first square flipped below, with the computer as the flipper.
    game->TakeSidesOnFirstFlip(0, 0, true);
    // Flipping the first 20 squares in row order turns pieces face up but captures nothing. After
    // each flip and weight update the score must therefore stay zero.
    for (int square = 0; square < 20; ++square) {
        game->MakeMove(ActionFlip, square / Cols, square % Cols, 0, 0, false);
        game->UpdateCannonWeight();
        EXPECT_EQ(game->Evaluate(), 0);
    }
}

// Side -1 loses Soldiers one by one while side +1 (the computer) keeps its
// General: the General's deduction is 2, 2, 1, 1, 0, 0 for 5..0 Soldiers.
TEST(Evaluate, GeneralLosesHalfAPointPerEnemySoldierRoundedDown) {
    // Worked for 3 Soldiers: two lost Soldiers give +2. The computer's General's deduction falls
    // from 2 to 1, adding +1, for 3 in all.
    const int expected[6] = {7, 6, 4, 3, 1, 0};  // index: enemy Soldiers left
    for (int soldiers = 0; soldiers <= 5; ++soldiers) {
        auto game = FullMaterial(+1, 1);
        // Index 6 is the Soldier count of side -1, the enemy here since the computer plays +1.
        game->remainingMinus[6] = soldiers;
        EXPECT_EQ(game->Evaluate(), expected[soldiers]) << soldiers << " Soldiers";
    }
}

TEST(Evaluate, ACapturedGeneralCostsNothingForEnemySoldiers) {
    for (int computerSide : {-1, +1}) {
        // The computer's side loses its General; the enemy drops from five
        // Soldiers to one, which costs the enemy their value and no more.
        auto game = FullMaterial(computerSide, 2);
        // own and enemy are references, so writing through them changes the counts of whichever
        // side computerSide picks.
        KindCounts& own = computerSide == +1 ? game->remainingPlus : game->remainingMinus;
        KindCounts& enemy = computerSide == +1 ? game->remainingMinus : game->remainingPlus;
        // With the computer's General gone, falling enemy Soldier counts leave no General
        // deduction to change.
        own[0] = 0;
        const int withFiveSoldiers = game->Evaluate();
        // Four lost Soldiers at 1 each raise the score by exactly 4.
        enemy[6] = 1;
        EXPECT_EQ(game->Evaluate(), withFiveSoldiers + 4) << "computer side " << computerSide;
    }
}

TEST(Evaluate, ACannonIsWorthTwoPlusTheWeight) {
    for (int weight : {1, 2, 3}) {
        auto game = FullMaterial(+1, weight);
        // Side -1 drops to one Cannon. With the computer on +1, that loss scores 2 + weight, e.g.
        // 5 at weight 3.
        game->remainingMinus[5] = 1;
        EXPECT_EQ(game->Evaluate(), 2 + weight);
        // Switching the computer's side negates the same material gap, so Evaluate scores from the
        // computer's side.
        game->computerSide = -1;
        EXPECT_EQ(game->Evaluate(), -(2 + weight));
    }
}

TEST(Evaluate, WeighsEveryKindByItsValue) {
    // Values are indexed by kind - 1 within one side. Index 5, the Cannon, also earns the Cannon
    // weight, which is 1 in these games.
    const int values[7] = {9, 6, 5, 4, 3, 2, 1};
    for (int i = 1; i < KindsPerSide; ++i) {  // the General is checked above
        auto game = FullMaterial(-1, 1);
        // The computer plays -1, so losing one of its own pieces scores negative, e.g. kind 2
        // gives -6 and the Cannon gives -(2 + 1).
        game->remainingMinus[i] -= 1;
        const int cannonWeight = i == 5 ? 1 : 0;
        // Five to four Soldiers leaves the enemy General's deduction at 2.
        EXPECT_EQ(game->Evaluate(), -(values[i] + cannonWeight)) << "kind " << i + 1;
    }
}

struct WeightCase {
    int faceDown;
    int faceUp;
    int weight;
};

class CannonWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(CannonWeight, FollowsTheShareOfFaceDownPieces) {
    // Squares 0 to faceDown - 1 get face-down pieces and the next faceUp squares get face-up ones,
    // with kinds cycling by square. Squares after those are not written.
    const WeightCase& c = GetParam();
    auto game = std::make_unique<Game>();
    game->SetFullMaterial();
    for (int square = 0; square < c.faceDown + c.faceUp; ++square) {
        const int kind = square % KindCount + 1;
        game->board[square / Cols][square % Cols] =
            square < c.faceDown ? FaceDownCode(kind) : FaceUpCode(kind);
    }
    // Zeroing the weight first means the expected value cannot be a leftover of an earlier weight.
    game->cannonWeight = 0;
    game->UpdateCannonWeight();
    EXPECT_EQ(game->cannonWeight, c.weight) << c.faceDown << " down, " << c.faceUp << " up";
}

// The rows straddle the weight steps: 15 face down beside 10 face up give 3 but 14 give 2, and 6
// give 2 but 5 give 1. A board with no pieces written gives 3, and a lone face-up piece gives 1.
INSTANTIATE_TEST_SUITE_P(Table, CannonWeight,
                         ::testing::Values(WeightCase{15, 10, 3}, WeightCase{14, 10, 2},
                                           WeightCase{10, 10, 2}, WeightCase{6, 10, 2},
                                           WeightCase{5, 10, 1}, WeightCase{32, 0, 3},
                                           WeightCase{31, 1, 3}, WeightCase{1, 1, 3},
                                           WeightCase{0, 1, 1}, WeightCase{0, 0, 3},
                                           WeightCase{2, 3, 2}, WeightCase{1, 3, 1}));

struct ResultCase {
    const char* name;
    bool sidesUndecided;
    testing::BoardRows rows;
    int computerSide;
    int result;
};

class GameResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GameResults, NameTheWinnerInOrder) {
    const ResultCase& c = GetParam();
    auto game = testing::MakePosition(c.rows, +1, c.computerSide);
    // MakePosition clears sidesUndecided, so the flag is set afterwards to reach the undecided
    // cases.
    game->sidesUndecided = c.sidesUndecided;
    EXPECT_EQ(game->GameResult(), c.result);
}

constexpr testing::BoardRows kEmpty = {".", ".", ".", "."};
constexpr testing::BoardRows kOnlyMinus = {". 3", ". . d7", ".", "."};
constexpr testing::BoardRows kOnlyPlus = {".", ". 10", ".", ". . . . . . . d14"};
constexpr testing::BoardRows kBoth = {"d1", ".", ".", ". . . . . . . d8"};

// 0 while sides are undecided or while both sides keep a piece, face-down pieces counting. 2 when
// the computer's side has none, 1 when only the human's has none. An empty board gives 2 for
// either computer side, so the computer's loss is checked first.
INSTANTIATE_TEST_SUITE_P(
    Table, GameResults,
    ::testing::Values(ResultCase{"UndecidedEmptyBoard", true, kEmpty, +1, 0},
                      ResultCase{"UndecidedOneSide", true, kOnlyMinus, -1, 0},
                      ResultCase{"BothSidesFaceDownOnly", false, kBoth, -1, 0},
                      ResultCase{"ComputerMinusWiped", false, kOnlyPlus, -1, 2},
                      ResultCase{"ComputerPlusWiped", false, kOnlyMinus, +1, 2},
                      ResultCase{"HumanMinusWiped", false, kOnlyPlus, +1, 1},
                      ResultCase{"HumanPlusWiped", false, kOnlyMinus, -1, 1},
                      ResultCase{"BothWipedComputerMinus", false, kEmpty, -1, 2},
                      ResultCase{"BothWipedComputerPlus", false, kEmpty, +1, 2}),
    testing::CaseName());

}  // namespace
}  // namespace kelvaro
