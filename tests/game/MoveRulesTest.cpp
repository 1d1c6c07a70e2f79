// LineRelation and IsLegalMove: steps, Cannon jumps and their screens,
// face-down pieces, the side to move and squares off the board.

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Game.h"
#include "game/Random.h"
#include "tests/game/CaseName.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::BoardRows;
using testing::MakePosition;

// One LineRelation query with its expected value.
struct Relation {
    int fromRow, fromCol, toRow, toCol;
    int expected;
};

class LineRelationCases : public ::testing::TestWithParam<Relation> {};

// Row 1 holds pieces at columns 2 and 4 (one face down); column 6 holds
// pieces at rows 1 and 2. The end squares' contents do not matter.
TEST_P(LineRelationCases, CountsOccupiedSquaresStrictlyBetween) {
    // Pieces stand at (1, 0), (1, 2), (1, 4) face down, (1, 6) and (2, 6).
    auto game = MakePosition(
        {". . . . . . . .", "3 . 5 . d9 . 2 .", ". . . . . . 10 .", ". . . . . . . ."}, -1);
    const Relation& r = GetParam();
    EXPECT_EQ(game->LineRelation(r.fromRow, r.fromCol, r.toRow, r.toCol), r.expected);
}

// The expected values encode the relation. 2 means orthogonal neighbours. 3 means one row or
// column with exactly one occupied square strictly between, face down or not. 0 covers everything
// else: the same square, diagonals, empty lines, and two or more pieces between.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRelationCases,
    ::testing::Values(Relation{1, 1, 1, 1, 0},  // the same square
                      Relation{1, 0, 1, 1, 2}, Relation{1, 1, 1, 0, 2}, Relation{0, 0, 1, 0, 2},
                      Relation{2, 6, 1, 6, 2},  // neighbours, whatever stands there
                      Relation{0, 0, 1, 1, 0},  // diagonal
                      Relation{0, 0, 0, 2, 0},  // nothing between
                      Relation{1, 0, 1, 3, 3},  // one piece between (column 2)
                      Relation{1, 3, 1, 0, 3},  // the same, leftwards
                      Relation{1, 3, 1, 5, 3},  // a face-down piece between
                      Relation{1, 0, 1, 5, 0},  // two pieces between
                      Relation{1, 0, 1, 7, 0},  // three pieces between
                      Relation{0, 6, 2, 6, 3},  // one between in a column
                      Relation{0, 6, 3, 6, 0},  // two between in a column
                      Relation{3, 6, 0, 6, 0}, Relation{0, 1, 3, 1, 0}));

// A Cannon of side -1 at (1, 0) facing a row with the given contents.
struct CannonCase {
    const char* name;
    BoardRows rows;
    int toRow, toCol;
    bool legal;
};

class CannonCases : public ::testing::TestWithParam<CannonCase> {};

TEST_P(CannonCases, JumpsOverExactlyOnePieceOntoAFaceUpEnemy) {
    const CannonCase& c = GetParam();
    auto game = MakePosition(c.rows, -1);
    // Guards each table row: if (1, 0) held anything but the side -1 Cannon, kind 6, the row would
    // test something else.
    ASSERT_EQ(game->board[1][0], FaceUpCode(6));
    EXPECT_EQ(game->IsLegalMove(1, 0, c.toRow, c.toCol), c.legal);
}

// Rows vary the screen count (none; one own, enemy or face-down; two) and the target (only a
// face-up enemy is legal). They also cover plain steps: a step onto an empty neighbour is legal,
// taking a neighbouring General is not, and an empty square two away is unreachable. FarTarget
// shows that empty squares around the screen do not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, CannonCases,
    ::testing::Values(
        CannonCase{"NoScreen", {". . . .", "6 . . . 8 . . .", ". . .", ". . ."}, 1, 4, false},
        CannonCase{"OwnFaceUpScreen", {". .", "6 . 3 . 8 . . .", ". .", ". ."}, 1, 4, true},
        CannonCase{"EnemyFaceUpScreen", {". .", "6 9 . . 8 . . .", ". .", ". ."}, 1, 4, true},
        CannonCase{"FaceDownScreen", {". .", "6 . . d12 8 . . .", ". .", ". ."}, 1, 4, true},
        CannonCase{"FarTarget", {". .", "6 d2 . . . . . 14", ". .", ". ."}, 1, 7, true},
        CannonCase{"TwoScreens", {". .", "6 3 d9 . 8 . . .", ". .", ". ."}, 1, 4, false},
        CannonCase{"FaceDownTarget", {". .", "6 . 3 . d8 . . .", ". .", ". ."}, 1, 4, false},
        CannonCase{"EmptyTarget", {". .", "6 . 3 . . . . .", ". .", ". ."}, 1, 4, false},
        CannonCase{"OwnTarget", {". .", "6 . 3 . 1 . . .", ". .", ". ."}, 1, 4, false},
        CannonCase{"NeighbourEnemy", {". .", "6 8 . . . . . .", ". .", ". ."}, 1, 1, false},
        CannonCase{"StepOntoEmpty", {". .", "6 . . . . . . .", ". .", ". ."}, 1, 1, true},
        CannonCase{"StepDown", {". .", "6 . . . . . . .", ". .", ". ."}, 2, 0, true},
        CannonCase{"EmptyTwoAway", {". .", "6 . . . . . . .", ". .", ". ."}, 1, 2, false},
        CannonCase{"ColumnJump", {". .", "6 . . . . . . .", "d5 . .", "13 . ."}, 3, 0, true},
        CannonCase{"NeighbourAbove", {"8 .", "6 . . . . . . .", ". .", ". ."}, 0, 0, false},
        CannonCase{"Diagonal", {". .", "6 . . . . . . .", ". 1 .", ". . 8"}, 3, 2, false}),
    testing::CaseName());

TEST(MoveRules, EveryPieceStepsOntoEachEmptyNeighbourOnly) {
    // Kind 2 of side -1 stands alone at (1, 2), so no capture or screen can arise.
    auto game = MakePosition(
        {". . . . . . . .", ". . 2 . . . . .", ". . . . . . . .", ". . . . . . . ."}, -1);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            // Manhattan distance 1 picks the four orthogonal neighbours. Every other square, the
            // source included, must be refused.
            const bool neighbour = std::abs(row - 1) + std::abs(col - 2) == 1;
            EXPECT_EQ(game->IsLegalMove(1, 2, row, col), neighbour) << row << ", " << col;
        }
    }
}

struct SimpleCase {
    const char* name;
    BoardRows rows;
    int sideToMove;
    int fromRow, fromCol, toRow, toCol;
    bool legal;
};

class SimpleCases : public ::testing::TestWithParam<SimpleCase> {};

TEST_P(SimpleCases, Apply) {
    const SimpleCase& c = GetParam();
    auto game = MakePosition(c.rows, c.sideToMove);
    EXPECT_EQ(game->IsLegalMove(c.fromRow, c.fromCol, c.toRow, c.toCol), c.legal);
}

// Side -1 has a face-down 3 at (0, 0) and kind 2 at (1, 0). Side +1 has kind 9 at (0, 1) and kind
// 14 at (3, 7).
constexpr BoardRows kOpen = {"d3 9 . . . . . .", "2 . . . . . . .", ". . . . . . . .",
                             ". . . . . . . 14"};

// A face-down piece can neither step nor capture, and a face-down target is refused whoever owns
// it. Only the side to move may move its own pieces. An empty source, the same square, and any
// coordinate off the board, including the (100, 100) flip placeholder, all give false.
INSTANTIATE_TEST_SUITE_P(
    Table, SimpleCases,
    ::testing::Values(
        SimpleCase{
            "FaceDownPieceCannotCapture", {"d3 11 .", ". .", ". .", ". ."}, -1, 0, 0, 0, 1, false},
        SimpleCase{"FaceUpPieceCaptures", {"3 11 .", ". .", ". .", ". ."}, -1, 0, 0, 0, 1, true},
        SimpleCase{
            "FaceDownPieceCannotStep", {"d3 . .", ". .", ". .", ". ."}, -1, 0, 0, 0, 1, false},
        SimpleCase{
            "NoStepOntoFaceDownEnemy", {"d9 . .", "2 .", ". .", ". ."}, -1, 1, 0, 0, 0, false},
        SimpleCase{"NoStepOntoFaceDownOwn", {"d3 . .", "2 .", ". .", ". ."}, -1, 1, 0, 0, 0, false},
        SimpleCase{"StepCapture", {"9 . .", "2 .", ". .", ". ."}, -1, 1, 0, 0, 0, true},
        SimpleCase{"OtherSideCannotMove", kOpen, +1, 1, 0, 2, 0, false},
        SimpleCase{"SideToMoveMoves", kOpen, -1, 1, 0, 2, 0, true},
        SimpleCase{"PlusSideMoves", kOpen, +1, 3, 7, 2, 7, true},
        SimpleCase{"MinusSideCannotMovePlusPiece", kOpen, -1, 3, 7, 2, 7, false},
        SimpleCase{"EmptySourceNeverMoves", kOpen, -1, 2, 0, 2, 1, false},
        SimpleCase{"SameSquare", kOpen, -1, 1, 0, 1, 0, false},
        SimpleCase{"TargetRowOffBoard", kOpen, +1, 3, 7, 4, 7, false},
        SimpleCase{"TargetColOffBoard", kOpen, +1, 3, 7, 3, 8, false},
        SimpleCase{"TargetNegativeRow", kOpen, -1, 0, 1, -1, 1, false},
        SimpleCase{"TargetNegativeCol", kOpen, -1, 1, 0, 1, -1, false},
        SimpleCase{"SourceOffBoard", kOpen, -1, -1, 0, 0, 0, false},
        SimpleCase{"FlipPlaceholderRows", kOpen, -1, 100, 0, 100, 100, false}),
    testing::CaseName());

TEST(MoveRules, NoMoveIsLegalBeforeTheFirstFlip) {
    // The fixed clock makes this deal repeat. Before any flip, no from/to pair may be legal for
    // either side to move.
    SetClockOverride(7);
    auto game = std::make_unique<Game>();
    game->Deal();
    ClearClockOverride();
    for (int side : {-1, +1}) {
        game->sideToMove = side;
        // Every pair of squares is tried, including the same square and distant squares.
        for (int from = 0; from < Squares; ++from) {
            for (int to = 0; to < Squares; ++to) {
                EXPECT_FALSE(game->IsLegalMove(from / Cols, from % Cols, to / Cols, to % Cols));
            }
        }
    }
}

}  // namespace
}  // namespace kelvaro
