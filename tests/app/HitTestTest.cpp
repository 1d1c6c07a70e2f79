// What lies under the pointer: the side buttons, the dialog's controls and
// the board squares, edges excluded, and the dialog shutting out the rest.

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/HitTest.h"
#include "tests/game/Invariants.h"

namespace kelvaro::test {
namespace {

// A named screen point, in the same coordinates that MoveTo, HitSquare and HitControl take.
struct EdgeCase {
    const char* name;
    int x, y;
};

// Points on the bounding lines of controls and squares, and in the gaps
// between squares: none of them hits anything.
class EdgePointTest : public AppTest, public ::testing::WithParamInterface<EdgeCase> {};

// Nothing under the point still leaves the cursor tracking it, with the arrow shape and no hover
// of either kind.
TEST_P(EdgePointTest, HitsNothing) {
    const EdgeCase& c = GetParam();
    MoveTo(c.x, c.y);
    EXPECT_FALSE(ui().hoverControl);
    EXPECT_FALSE(ui().hoverSquare);
    EXPECT_EQ(ui().cursorShape, CursorShape::Arrow);
    EXPECT_EQ(ui().cursor, (ScreenPoint{c.x, c.y}));
    // A click there changes nothing either.
    const Board before = app->game.board;
    const int effects = app->effectsPlayed;
    // The release acts on what the last move left hovered, which here is nothing, so the board and
    // the count of effects played must stay as they were.
    app->OnLeftButtonUp();
    EXPECT_EQ(app->game.board, before);
    EXPECT_EQ(app->effectsPlayed, effects);
}

// The first square's inside runs x 61 to 99 and y 127 to 169, so x 60 and 100 and y 126 and 170
// lie on its lines. With columns 48 apart, the last column's inside is 397 to 435, which puts 436
// on its right line; 104 and 178 fall in the gaps.
INSTANTIATE_TEST_SUITE_P(
    Edges, EdgePointTest,
    ::testing::Values(EdgeCase{"ButtonLeftEdge", 517, 186}, EdgeCase{"ButtonRightEdge", 624, 186},
                      EdgeCase{"ButtonTopEdge", 570, 171}, EdgeCase{"ButtonBottomEdge", 570, 201},
                      EdgeCase{"ExitBottomEdge", 570, 457}, EdgeCase{"SquareLeftEdge", 60, 148},
                      EdgeCase{"SquareRightEdge", 100, 148}, EdgeCase{"SquareTopEdge", 80, 126},
                      EdgeCase{"SquareBottomEdge", 80, 170},
                      EdgeCase{"BetweenFirstColumns", 104, 148},
                      EdgeCase{"BetweenFirstRows", 80, 178},
                      EdgeCase{"LastSquareRightEdge", 436, 328},
                      EdgeCase{"FarOffScreen", 65535, 65535}, EdgeCase{"Origin", 0, 0}),
    CaseName());

// HitSquare reports no square as row -1. The next column starts at 61 + 48 = 109 and the next row
// at 127 + 60 = 187, which leaves the gaps 100 to 108 and 170 to 186. The point (80 + 48 × 7, 148
// + 60 × 3) = (416, 328) lies in square (3, 7).
TEST(HitTest, GapsBetweenSquaresAndTheFirstSquaresExtent) {
    for (int x = 100; x <= 108; ++x) EXPECT_EQ(HitSquare(x, 148).row, -1) << "x " << x;
    for (int y = 170; y <= 186; ++y) EXPECT_EQ(HitSquare(80, y).row, -1) << "y " << y;
    for (const auto& [x, y] : {std::pair{61, 127}, {99, 127}, {61, 169}, {99, 169}}) {
        const Square square = HitSquare(x, y);
        EXPECT_EQ(square.row, 0) << x << "," << y;
        EXPECT_EQ(square.col, 0) << x << "," << y;
    }
    EXPECT_EQ(HitSquare(416, 328).row, 3);
    EXPECT_EQ(HitSquare(416, 328).col, 7);
}

// The last argument picks which controls are live: those from FirstDialogControl on only while it
// is true, the side buttons only while it is false. One pixel inside a rect hits it; its left line
// and its bottom line do not.
TEST(HitTest, ControlsJustInsideTheirEdgesAndOnlyInTheirMode) {
    for (int row = 0; row < ControlCount; ++row) {
        const ControlRect rect = ControlScreenRect(row);
        const bool dialog = row >= FirstDialogControl;
        EXPECT_EQ(HitControl(rect.left + 1, rect.top + 1, dialog), row);
        EXPECT_EQ(HitControl(rect.right - 1, rect.bottom - 1, dialog), row);
        EXPECT_EQ(HitControl(rect.left, rect.top + 1, dialog), -1);
        EXPECT_EQ(HitControl(rect.right - 1, rect.bottom, dialog), -1);
        EXPECT_EQ(HitControl(rect.left + 1, rect.top + 1, !dialog), -1) << "row " << row;
    }
}

// The point (80 + 48 × col, 148 + 60 × row) lies in square (row, col). Square hover and control
// hover clear each other, and both give the pointing cursor.
TEST_F(AppTest, HoverMarksSquaresAndButtons) {
    MoveTo(80 + 48 * 5, 148 + 60 * 2);
    EXPECT_EQ(ui().hoverSquare, (BoardSquare{2, 5}));
    EXPECT_EQ(ui().cursorShape, CursorShape::Pointing);
    EXPECT_FALSE(ui().hoverControl);
    const ScreenPoint exit = ControlPoint(ControlExit);
    MoveTo(exit.x, exit.y);
    EXPECT_EQ(ui().hoverControl, ControlExit);
    EXPECT_FALSE(ui().hoverSquare);
    EXPECT_EQ(ui().cursorShape, CursorShape::Pointing);
}

TEST_F(AppTest, TheDialogShutsOutTheBoardAndTheSideButtons) {
    ClickControl(ControlNewGame);
    ASSERT_TRUE(ui().dialogOpen);
    const ScreenPoint square = SquarePoint(1, 1);
    MoveTo(square.x, square.y);
    EXPECT_FALSE(ui().hoverSquare);
    EXPECT_EQ(ui().cursorShape, CursorShape::Arrow);
    const ScreenPoint takeBack = ControlPoint(ControlTakeBack);
    MoveTo(takeBack.x, takeBack.y);
    EXPECT_FALSE(ui().hoverControl);

    const Board before = app->game.board;
    const int effects = app->effectsPlayed;
    ClickSquare(1, 1);
    // TryFlip called straight rather than through a click is shut out as well.
    app->TryFlip();
    EXPECT_EQ(app->game.board, before);
    EXPECT_EQ(app->effectsPlayed, effects);
    EXPECT_EQ(app->history.Count(), 1);

    // The dialog's own controls are live.
    const ScreenPoint twoPlayers = ControlPoint(ControlTwoPlayers);
    MoveTo(twoPlayers.x, twoPlayers.y);
    EXPECT_EQ(ui().hoverControl, ControlTwoPlayers);
    EXPECT_EQ(ui().cursorShape, CursorShape::Pointing);
}

// One flip and the computer's reply leave three snapshots before the dialog opens.
TEST_F(AppTest, AFinishedGameRestartsOnAClickEvenUnderTheDialog) {
    const Square first = FaceDownOfSide(app->game, +1);
    ClickSquare(first.row, first.col);
    TickUntilReplied();
    ASSERT_EQ(app->history.Count(), 3);
    ClickControl(ControlNewGame);
    // Setting the shown result by hand is enough for the next click on a square to deal afresh.
    ui().result = ShownResult::HumanLost;

    ClickSquare(2, 2);
    EXPECT_EQ(ui().result, ShownResult::None);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_TRUE(app->game.sidesUndecided);
    EXPECT_EQ(app->game.faceDownCount, Squares);
    EXPECT_TRUE(ui().dialogOpen) << "the dialog stays shown";
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

}  // namespace
}  // namespace kelvaro::test
