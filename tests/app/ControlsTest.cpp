// The side buttons and the new-game dialog: what each control changes, the
// click every one of them plays, and options changed while a reply is due.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "AppTestSupport.h"
#include "tests/game/Invariants.h"

namespace kelvaro::test {
namespace {

TEST_F(AppTest, SceneryRunsThroughAll36BoardAndBackgroundPairs) {
    std::set<std::pair<int, int>> seen;
    for (int press = 1; press <= 36; ++press) {
        ClickControl(ControlScenery);
        EXPECT_EQ(app->lastEffect, EffectBtn);
        seen.insert({ui().background, ui().boardPicture});
        if (press == 6) {
            EXPECT_EQ(ui().background, 1);
            EXPECT_EQ(ui().boardPicture, 0);
        }
        if (press == 7) {
            EXPECT_EQ(ui().background, 1);
            EXPECT_EQ(ui().boardPicture, 1) << "the board changes fastest";
        }
        EXPECT_LT(ui().boardPicture, 6);
        EXPECT_LT(ui().background, 6);
    }
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(ui().background, 0);
    EXPECT_EQ(ui().boardPicture, 0);
}

struct CycleCase {
    const char* name;
    int control;
    int UiState::*field;
    std::vector<int> values;  // after each press, from the start value
};

class CycleTest : public AppTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, PressesCycleThroughTheChoices) {
    const CycleCase& c = GetParam();
    for (const int expected : c.values) {
        ClickControl(c.control);
        EXPECT_EQ(ui().*c.field, expected);
        EXPECT_EQ(app->lastEffect, EffectBtn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CycleTest,
    ::testing::Values(
        CycleCase{"Difficulty", ControlDifficulty, &UiState::difficulty, {2, 0, 1, 2}},
        CycleCase{"PieceSet", ControlPieceSet, &UiState::pieceSet, {1, 2, 3, 0, 1}}),
    CaseName());

TEST_F(AppTest, EveryControlClicksWhetherOrNotItsActionIsAllowed) {
    // Take-back with a reply pending and the first-mover options in
    // two-player mode are refused, but still click.
    const Square square = FaceDownOfSide(app->game, +1);
    ClickSquare(square.row, square.col);
    app->PressControl(ControlNewGame);
    app->PressControl(ControlTwoPlayers);
    for (int row = 0; row < ControlCount; ++row) {
        if (row == ControlExit) continue;
        const int effects = app->effectsPlayed;
        app->lastEffect = -1;
        app->PressControl(row);
        EXPECT_EQ(app->lastEffect, EffectBtn) << "row " << row;
        EXPECT_GE(app->effectsPlayed, effects + 1) << "row " << row;
    }
    const int effects = app->effectsPlayed;
    app->PressControl(ControlCount);
    app->PressControl(-1);
    EXPECT_EQ(app->effectsPlayed, effects) << "not controls";
}

TEST_F(AppTest, TheDialogOpensWithItsDefaultsAndSetsTheOptions) {
    ui().mode = GameMode::TwoPlayers;
    ui().firstPlayer = FirstPlayer::Computer;
    ClickControl(ControlNewGame);
    EXPECT_TRUE(ui().dialogOpen);
    EXPECT_EQ(ui().mode, GameMode::AgainstComputer);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human);

    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Computer);
    ClickControl(ControlTwoPlayers);
    EXPECT_EQ(ui().mode, GameMode::TwoPlayers);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human);
    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human) << "two players: the first mover stays";
    ClickControl(ControlAgainstComputer);
    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Computer);
    ClickControl(ControlHumanFirst);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human);

    // A right click closes the dialog; the options stay, no game starts.
    ClickControl(ControlTwoPlayers);
    const Square square = FaceDownOfSide(app->game, -1);
    app->OnRightButtonDown();
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(ui().mode, GameMode::TwoPlayers);
    ClickSquare(square.row, square.col);
    EXPECT_EQ(app->history.Count(), 2) << "the running game went on";

    ClickControl(ControlNewGame);
    ClickControl(ControlStart);
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_TRUE(app->game.sidesUndecided);
    app->OnRightButtonDown();
    EXPECT_FALSE(ui().dialogOpen);
}

TEST_F(AppTest, TheExitButtonAsksTheLoopToQuitWithCodeZero) {
    ClickControl(ControlExit);
    EXPECT_EQ(app->lastEffect, EffectBtn);
    EXPECT_EQ(TakeQuitCode(), 0);
}

TEST_F(AppTest, SwitchingToTwoPlayersHoldsAPendingReplyAndSwitchingBackLetsItCome) {
    const Square square = FaceDownOfSide(app->game, +1);
    ClickSquare(square.row, square.col);
    app->PressControl(ControlTwoPlayers);
    for (int tick = 0; tick < 5; ++tick) Tick();
    EXPECT_EQ(app->history.Count(), 2);
    EXPECT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    app->PressControl(ControlAgainstComputer);
    TickUntilReplied();
    EXPECT_EQ(app->history.Count(), 3);
    EXPECT_EQ(app->game.sideToMove, -app->game.computerSide);
}

TEST_F(AppTest, TheNewGameButtonInATwoPlayerGameLetsTheComputerReplyUnderTheDialog) {
    app->PressControl(ControlTwoPlayers);
    const Square square = FaceDownOfSide(app->game, -1);
    ClickSquare(square.row, square.col);
    ASSERT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    ClickControl(ControlNewGame);
    EXPECT_EQ(ui().mode, GameMode::AgainstComputer);
    TickUntilReplied();
    EXPECT_TRUE(ui().dialogOpen);
    EXPECT_EQ(app->history.Count(), 3) << "the computer played for its side";
    EXPECT_EQ(app->game.faceDownCount, Squares - 2);
    EXPECT_TRUE(ScreenShowsBoard());
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

}  // namespace
}  // namespace kelvaro::test
