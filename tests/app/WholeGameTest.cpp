// Whole games played by pointer events and timer ticks alone, and a storm of
// random events of every kind: the invariants hold between events and the
// screen always shows the position being played.

#include <gtest/gtest.h>

#include <random>

#include "AppTestSupport.h"
#include "tests/game/Invariants.h"

namespace kelvaro::test {
namespace {

constexpr int MaxActions = 4000;

class WholeGameTest : public AppTest {
  protected:
    // The checks that hold between any two events.
    void CheckBetweenEvents(int event) {
        ASSERT_TRUE(testing::CheckInvariants(app->game)) << "after event " << event;
        ASSERT_TRUE(ScreenShowsBoard()) << "after event " << event;
        const UiState& state = ui();
        ASSERT_TRUE(!state.selected || OnBoard(state.selected->row, state.selected->col));
        ASSERT_TRUE(!state.hoverSquare || OnBoard(state.hoverSquare->row, state.hoverSquare->col));
        ASSERT_GE(state.hoverControl.value_or(0), 0);
        ASSERT_LT(state.hoverControl.value_or(0), ControlCount);
        ASSERT_GE(app->replyCountdown.TicksLeft(), 0);
        ASSERT_LE(app->replyCountdown.TicksLeft(), ReplyTicks);
    }

    // The frame shows exactly the live board.
    void CheckFrame() {
        app->RenderFrame();
        for (int square = 0; square < Squares; ++square) {
            const PieceCode cell = app->game.board[square / Cols][square % Cols];
            const int expected = !IsOccupied(cell)      ? BoardViewEmpty
                                 : IsFaceDownCode(cell) ? BoardViewFaceDown
                                                        : KindOf(cell);
            ASSERT_EQ(shown().cells[static_cast<std::size_t>(square)], expected)
                << "square " << square;
        }
    }

    // Plays until the game has a result: the human (or both players) by
    // events, the computer on ticks. The number of actions it took.
    int PlayToTheEnd(std::uint32_t seed) {
        EventPlayer player(seed);
        int action = 0;
        for (; action < MaxActions && ui().result == ShownResult::None; ++action) {
            if (ui().mode == GameMode::AgainstComputer && app->replyCountdown.TicksLeft() > 0) {
                Tick();
            } else if (!player.PlayOne(*app)) {
                ADD_FAILURE() << "the side to act has nothing to do";
                break;
            }
            app->UpdateDrawingState();
            CheckBetweenEvents(action);
            if (HasFatalFailure()) break;
            if (action % 64 == 0) CheckFrame();
        }
        RecordProperty("actions", action);
        return action;
    }

    // A side without pieces left, face up or down.
    bool SideIsGone(int side) const {
        for (const auto& row : app->game.board) {
            for (const PieceCode cell : row) {
                if (IsOccupied(cell) && SideOfKind(KindOf(cell)) == side) return false;
            }
        }
        return true;
    }
};

TEST_F(WholeGameTest, AGameAgainstTheComputerEndsWithAWinner) {
    PlayToTheEnd(11);
    ASSERT_NE(ui().result, ShownResult::None);
    const int loser =
        ui().result == ShownResult::HumanLost ? -app->game.computerSide : app->game.computerSide;
    // The human's win may also come from a computer with nothing to play.
    if (ui().result == ShownResult::HumanLost || app->game.GameResult() != 0) {
        EXPECT_TRUE(SideIsGone(loser));
    }
    // A click anywhere starts the next game.
    ClickAt(300, 20);
    EXPECT_EQ(ui().result, ShownResult::None);
    EXPECT_EQ(app->history.Count(), 1);
}

TEST_F(WholeGameTest, AGameBetweenTwoPlayersEndsWithOneSideGone) {
    StartGame(GameMode::TwoPlayers);
    PlayToTheEnd(23);
    ASSERT_NE(ui().result, ShownResult::None);
    EXPECT_TRUE(SideIsGone(+1) || SideIsGone(-1));
}

// Where random pointer events land: mostly on the board, sometimes on a
// control, sometimes anywhere at all.
ScreenPoint RandomPoint(std::mt19937& random) {
    const int where = std::uniform_int_distribution<int>(0, 19)(random);
    if (where < 12) {
        return SquarePoint(std::uniform_int_distribution<int>(0, Rows - 1)(random),
                           std::uniform_int_distribution<int>(0, Cols - 1)(random));
    }
    if (where < 14) {
        int row = std::uniform_int_distribution<int>(0, ControlCount - 1)(random);
        if (row == ControlExit) row = ControlScenery;
        return ControlPoint(row);
    }
    return {std::uniform_int_distribution<int>(0, 700)(random),
            std::uniform_int_distribution<int>(0, 520)(random)};
}

TEST_F(WholeGameTest, AStormOfRandomEventsNeverBreaksTheGame) {
    std::mt19937 random(2024);
    EventPlayer player(5);
    // The difficulty icon is pressed too: strong replies think briefly here.
    app->strongBudget = 2000;
    constexpr int Events = 12000;
    for (int event = 0; event < Events; ++event) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 25) {
            const ScreenPoint point = RandomPoint(random);
            MoveTo(point.x, point.y);
        } else if (kind < 45) {
            app->OnLeftButtonUp();
        } else if (kind < 50) {
            app->TryFlip();
        } else if (kind < 53) {
            app->OnRightButtonDown();
        } else if (kind < 75) {
            Tick();
        } else if (kind < 97) {
            player.PlayOne(*app);  // whoever is to act, as a player would
        } else {
            app->PressControl(std::uniform_int_distribution<int>(0, ControlCount - 1)(random));
        }
        if (event % 4 == 0) app->UpdateDrawingState();
        CheckBetweenEvents(event);
        if (HasFatalFailure()) return;
        if (event % 250 == 0) {
            CheckFrame();
            TakeQuitCode();  // clicks on the exit button ask to quit
        }
    }
}

}  // namespace
}  // namespace kelvaro::test
