// The frame update (the board view and the result the scene reads) and the
// routing of messages to the handlers and the main loop.

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MainLoop.h"
#include "app/MainWindow.h"
#include "platform/video/Events.h"

namespace kelvaro::test {
namespace {

TEST_F(AppTest, AFreshDealShowsEverySquareFaceDownAndNothingCaptured) {
    app->RenderFrame();
    for (const std::uint8_t cell : shown().cells) EXPECT_EQ(cell, BoardViewFaceDown);
    for (const std::int8_t count : shown().captured) EXPECT_EQ(count, 0);
    EXPECT_EQ(ui().result, ShownResult::None) << "no result while the sides are undecided";
}

TEST_F(AppTest, ThePositionShownMarksEmptyFaceDownAndFaceUpSquares) {
    SetPosition({"12 . d3 . . . . .", ". . . . . . . .", ". . . . . . . 7", ". . . . . . . 1"}, +1,
                -1);
    app->UpdateDrawingState();
    EXPECT_EQ(shown().cells[0], 12);
    EXPECT_EQ(shown().cells[1], BoardViewEmpty);
    EXPECT_EQ(shown().cells[2], BoardViewFaceDown);
    EXPECT_EQ(shown().cells[23], 7);
    EXPECT_EQ(shown().cells[31], 1);
    // Off the board: every piece but one kind 12, one kind 3, one 7, the 1.
    const std::array<std::int8_t, KindCount> captured{0, 2, 1, 2, 2, 2, 4, 1, 2, 2, 2, 1, 2, 5};
    EXPECT_EQ(shown().captured, captured);
}

TEST_F(AppTest, TheFrameShowsTheNewestSnapshotNotAPositionBeingTried) {
    const Board recorded = app->game.board;
    // As inside the computer's search: a trial flip on the live board.
    app->game.board[1][1] = FaceUpCode(KindOf(app->game.board[1][1]));
    app->RenderFrame();
    EXPECT_EQ(shown().cells[9], BoardViewFaceDown);
    app->game.board = recorded;
}

// Side +1 (the player) against a lone Soldier of side -1 boxed into its
// corner: its one move is up, from (3, 0) to (2, 0).
const testing::BoardRows kForcedReply = {
    "12 . . . . . . .",
    ". . . . . . . .",
    ". . . . . . . .",
    "7 9 . . . . . .",
};

// The marks of the last action follow the player's moves, the computer's
// replies and take-backs; the computer's move sounds like a move.
TEST_F(AppTest, TheLastActionIsMarkedForBothPlayersAndFollowsATakeBack) {
    SetPosition(kForcedReply, +1, -1);
    app->UpdateDrawingState();
    EXPECT_FALSE(shown().lastAction) << "nothing played since";

    ClickSquare(0, 0);
    ClickSquare(0, 1);
    app->UpdateDrawingState();
    EXPECT_EQ(shown().lastAction, (LastAction{{0, 0}, {0, 1}}));

    TickUntilReplied();
    app->UpdateDrawingState();
    const LastAction reply{{3, 0}, {2, 0}};
    EXPECT_EQ(shown().lastAction, reply);
    EXPECT_EQ(app->lastEffect, EffectTurn) << "the computer's move sounds like a move";

    ClickSquare(0, 2);  // the piece moved last is still selected
    TickUntilReplied();
    ASSERT_EQ(app->history.Count(), 5);
    ClickControl(ControlTakeBack);
    app->UpdateDrawingState();
    EXPECT_EQ(shown().lastAction, reply) << "back to the first reply";

    // A flip marks its one square.
    SetPosition({"12 d3 . . . . . .", ". . . . . . . .", ". . . . . . . .", "7 9 . . . . . ."}, +1,
                -1);
    ClickSquare(0, 1);
    app->UpdateDrawingState();
    EXPECT_EQ(shown().lastAction, (LastAction{{0, 1}, {0, 1}}));
    EXPECT_TRUE(shown().lastAction->IsFlip());
}

struct SideMarkerCase {
    const char* name;
    GameMode mode;
    int flippedSide;  // the side of the first piece turned over
};

class SideMarkerTest : public AppTest, public ::testing::WithParamInterface<SideMarkerCase> {};

// No marker while the sides are open; after the first flip, against the
// computer the side the player took, between two players the side to move.
TEST_P(SideMarkerTest, AppearsWithTheFirstFlip) {
    const SideMarkerCase& c = GetParam();
    StartGame(c.mode);
    app->UpdateDrawingState();
    EXPECT_FALSE(shown().sideMarker);
    const Square first = FaceDownOfSide(app->game, c.flippedSide);
    ClickSquare(first.row, first.col);
    app->UpdateDrawingState();
    if (c.mode == GameMode::AgainstComputer) {
        EXPECT_EQ(shown().sideMarker, (SideMarker{c.flippedSide, SideRole::YouPlay}));
        TickUntilReplied();
        app->UpdateDrawingState();
        EXPECT_EQ(shown().sideMarker, (SideMarker{c.flippedSide, SideRole::YouPlay}));
    } else {
        EXPECT_EQ(shown().sideMarker, (SideMarker{-c.flippedSide, SideRole::ToMove}));
        const Square next = FaceDownOfSide(app->game, -c.flippedSide);
        ClickSquare(next.row, next.col);
        app->UpdateDrawingState();
        EXPECT_EQ(shown().sideMarker, (SideMarker{c.flippedSide, SideRole::ToMove}));
    }
    ClickControl(ControlTakeBack);
    if (c.mode == GameMode::AgainstComputer) TickUntilReplied();
    app->UpdateDrawingState();
    EXPECT_FALSE(shown().sideMarker) << "back at the deal the sides are open again";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SideMarkerTest,
    ::testing::Values(
        SideMarkerCase{"AgainstTheComputerFlippingPlus", GameMode::AgainstComputer, +1},
        SideMarkerCase{"AgainstTheComputerFlippingMinus", GameMode::AgainstComputer, -1},
        SideMarkerCase{"TwoPlayersFlippingPlus", GameMode::TwoPlayers, +1},
        SideMarkerCase{"TwoPlayersFlippingMinus", GameMode::TwoPlayers, -1}),
    CaseName());

// Taking back the end of a game takes the banner away, and play goes on
// from the restored position: the player moves and the computer replies.
TEST_F(AppTest, TakeBackAfterTheEndResumesPlay) {
    SetPosition(kForcedReply, +1, -1);
    ClickSquare(0, 0);
    ClickSquare(0, 1);
    TickUntilReplied();
    // Over the Soldier's way out: it has no move left, and the player wins.
    ClickSquare(1, 1);  // the piece moved last is still selected
    TickUntilReplied();
    app->UpdateDrawingState();
    ASSERT_EQ(ui().result, ShownResult::HumanWon);

    ClickControl(ControlTakeBack);
    EXPECT_EQ(app->lastEffect, EffectBtn);
    app->RenderFrame();
    EXPECT_EQ(ui().result, ShownResult::None);
    // The computer never replied to the winning move: that move alone goes back.
    EXPECT_EQ(app->game.board[2][0], FaceUpCode(7));
    EXPECT_EQ(app->game.board[0][1], FaceUpCode(12));
    EXPECT_EQ(app->game.sideToMove, +1);

    ClickSquare(0, 1);
    ClickSquare(0, 2);
    EXPECT_EQ(app->game.board[0][2], FaceUpCode(12)) << "the player moves again";
    TickUntilReplied();
    app->RenderFrame();
    EXPECT_EQ(ui().result, ShownResult::None);
    EXPECT_EQ(app->history.Count(), 5) << "and the computer replies";
}

// Two players, one side to move: a move played twice within the window is
// refused the third time, out loud, and the piece stays selected.
TEST_F(AppTest, AMoveRefusedForRepetitionSaysNo) {
    StartGame(GameMode::TwoPlayers);
    SetPosition({"12 . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . 5"}, +1,
                -1);
    const std::array<std::array<int, 4>, 8> plies{{{0, 0, 0, 1},
                                                   {3, 7, 3, 6},
                                                   {0, 1, 0, 0},
                                                   {3, 6, 3, 7},
                                                   {0, 0, 0, 1},
                                                   {3, 7, 3, 6},
                                                   {0, 1, 0, 0},
                                                   {3, 6, 3, 7}}};
    for (const auto& [fromRow, fromCol, toRow, toCol] : plies) {
        ClickSquare(fromRow, fromCol);
        ClickSquare(toRow, toCol);
        ASSERT_EQ(app->lastEffect, EffectTurn);
    }
    ClickSquare(0, 0);
    ClickSquare(0, 1);
    EXPECT_EQ(app->lastEffect, EffectRefuse);
    EXPECT_EQ(app->game.board[0][0], FaceUpCode(12));
    EXPECT_EQ(ui().selected, (BoardSquare{0, 0}));
    EXPECT_EQ(app->history.Count(), 9);
}

struct BannerCase {
    const char* name;
    GameMode mode;
    ShownResult drawn;
};

// The human (side +1) takes side -1's last piece: the human has won.
class BannerTest : public AppTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TwoPlayersSeeTheFirstBannerWhoeverWon) {
    const BannerCase& c = GetParam();
    StartGame(c.mode);
    SetPosition({"12 4 . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . ."}, +1,
                -1);
    ClickSquare(0, 0);
    ClickSquare(0, 1);
    app->UpdateDrawingState();
    ASSERT_EQ(ui().result, ShownResult::HumanWon);
    app->RenderFrame();
    EXPECT_EQ(ui().result, c.drawn);
    // What a frame has shown stays while the dialog is open.
    app->PressControl(ControlNewGame);
    app->RenderFrame();
    EXPECT_EQ(ui().result, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BannerTest,
    ::testing::Values(BannerCase{"AgainstTheComputer", GameMode::AgainstComputer,
                                 ShownResult::HumanWon},
                      BannerCase{"TwoPlayers", GameMode::TwoPlayers, ShownResult::HumanLost}),
    CaseName());

class WindowRoutingTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        theApp = app.get();
    }
    Event Of(EventKind kind, Point point = {}) const {
        return Event{.kind = kind, .window = window, .point = point};
    }
    Event AtSquare(EventKind kind, int row, int col) const {
        const ScreenPoint point = SquarePoint(row, col);
        return Of(kind, {point.x, point.y});
    }
    Event Tick(int timerId) const {
        return Event{.kind = EventKind::Timer, .window = window, .timerId = timerId};
    }
    Event KeyPress(Key key) const {
        return Event{.kind = EventKind::KeyDown, .window = window, .key = key};
    }
    Event Activation(bool active) const {
        return Event{.kind = EventKind::Activate, .window = window, .active = active};
    }
};

TEST_F(WindowRoutingTest, MouseEventsAndTicksReachTheHandlers) {
    const Square square = FaceDownOfSide(app->game, +1);
    HandleMainWindowEvent(AtSquare(EventKind::MouseMove, square.row, square.col));
    EXPECT_EQ(ui().hoverSquare, (BoardSquare{square.row, square.col}));
    HandleMainWindowEvent(AtSquare(EventKind::LeftDown, square.row, square.col));
    EXPECT_EQ(app->history.Count(), 1) << "a press does nothing of the game's own";
    HandleMainWindowEvent(AtSquare(EventKind::LeftUp, 0, 0));
    EXPECT_EQ(app->history.Count(), 2) << "the release acts on the hovered square";
    EXPECT_FALSE(app->game.IsFaceDown(square.row, square.col));
    HandleMainWindowEvent(Tick(ReplyTimerId));
    HandleMainWindowEvent(Tick(99));
    EXPECT_EQ(app->history.Count(), 3) << "ticks of any timer count";

    const Square next = FaceDownOfSide(app->game, -1);
    HandleMainWindowEvent(AtSquare(EventKind::MouseMove, next.row, next.col));
    HandleMainWindowEvent(AtSquare(EventKind::LeftDoubleClick, next.row, next.col));
    EXPECT_EQ(app->history.Count(), 4);

    app->PressControl(ControlNewGame);
    HandleMainWindowEvent(Of(EventKind::RightDown));
    EXPECT_FALSE(ui().dialogOpen);
    app->PressControl(ControlNewGame);
    HandleMainWindowEvent(KeyPress(Key::Space));
    EXPECT_TRUE(ui().dialogOpen) << "other keys do nothing";
    HandleMainWindowEvent(KeyPress(Key::Escape));
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(app->history.Count(), 4);

    // A side button is pushed in while the left button is held on it.
    const ScreenPoint button = ControlPoint(ControlScenery);
    const Point at{button.x, button.y};
    HandleMainWindowEvent(Of(EventKind::MouseMove, at));
    HandleMainWindowEvent(Of(EventKind::LeftDown, at));
    EXPECT_EQ(ui().pressedControl, ControlScenery);
    HandleMainWindowEvent(Of(EventKind::LeftUp, at));
    EXPECT_FALSE(ui().pressedControl);
}

TEST_F(WindowRoutingTest, ActivationSetsWhetherFramesAreDrawn) {
    HandleMainWindowEvent(Activation(false));
    EXPECT_EQ(appActive, 0);
    HandleMainWindowEvent(Activation(true));
    EXPECT_EQ(appActive, 1);
}

TEST_F(WindowRoutingTest, BeforeTheAppIsSetEventsGetTheDefaultOnly) {
    theApp = nullptr;
    const int effects = app->effectsPlayed;
    HandleMainWindowEvent(AtSquare(EventKind::MouseMove, 1, 1));
    HandleMainWindowEvent(AtSquare(EventKind::LeftUp, 1, 1));
    EXPECT_FALSE(ui().hoverSquare);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_EQ(app->effectsPlayed, effects);
}

TEST_F(WindowRoutingTest, TheLoopHandlesWaitingEventsThenEndsWithTheQuitCode) {
    TakeQuitCode();
    appActive = 1;
    PushEvent(AtSquare(EventKind::MouseMove, 2, 3));
    PushQuit(7);
    EXPECT_EQ(RunMainLoop(), 7);
    EXPECT_EQ(ui().hoverSquare, (BoardSquare{2, 3}));
    appActive = 0;
}

TEST_F(WindowRoutingTest, OneLoopStepHandlesTheWaitingEventsThenDrawsWhileActive) {
    TakeQuitCode();
    const Square square = FaceDownOfSide(app->game, +1);
    const std::size_t index = static_cast<std::size_t>(square.row * Cols + square.col);

    appActive = 0;
    PushEvent(AtSquare(EventKind::MouseMove, square.row, square.col));
    PushEvent(AtSquare(EventKind::LeftUp, square.row, square.col));
    LoopStep step = RunLoopStep();
    EXPECT_FALSE(step.quit);
    EXPECT_FALSE(step.frameDrawn) << "an inactive window draws nothing";
    EXPECT_EQ(app->history.Count(), 2) << "both events were handled";
    EXPECT_EQ(shown().cells[index], BoardViewFaceDown) << "no frame has shown the flip yet";

    appActive = 1;
    step = RunLoopStep();
    EXPECT_FALSE(step.quit);
    EXPECT_TRUE(step.frameDrawn);
    EXPECT_EQ(shown().cells[index], KindOf(app->game.board[square.row][square.col]));

    PushQuit(5);
    step = RunLoopStep();
    EXPECT_TRUE(step.quit);
    EXPECT_EQ(step.exitCode, 5);
    EXPECT_FALSE(step.frameDrawn);
    appActive = 0;
}

TEST_F(WindowRoutingTest, ClosingTheWindowStopsTheTimerAndQuitsWithZero) {
    DestroyWindow(window);
    window = CreateMainWindow();  // for TearDown
    theApp = nullptr;
    EXPECT_EQ(TakeQuitCode(), 0);
}

}  // namespace
}  // namespace kelvaro::test
