// The side buttons and the new-game dialog: what each control changes, the
// sound every one of them plays, and a dialog closed without Start.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "platform/video/Events.h"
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

// Every control sounds when pressed: the click when it acts, the refusal
// when it may not (take-back with a reply pending, "computer first" with two
// players chosen).
TEST_F(AppTest, EveryControlSoundsAndARefusedOneSaysNo) {
    const Square square = FaceDownOfSide(app->game, +1);
    ClickSquare(square.row, square.col);
    ASSERT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);
    // In this order: the dialog opens at row 1, two players are chosen at 7.
    const std::vector<std::pair<int, int>> expected = {
        {ControlDifficulty, EffectBtn},  {ControlNewGame, EffectBtn},
        {ControlTakeBack, EffectRefuse}, {ControlPieceSet, EffectBtn},
        {ControlScenery, EffectBtn},     {ControlAgainstComputer, EffectBtn},
        {ControlTwoPlayers, EffectBtn},  {ControlComputerFirst, EffectRefuse},
        {ControlHumanFirst, EffectBtn},  {ControlStart, EffectBtn},
    };
    for (const auto& [row, effect] : expected) {
        const int effects = app->effectsPlayed;
        app->lastEffect = -1;
        app->PressControl(row);
        EXPECT_EQ(app->lastEffect, effect) << "row " << row;
        EXPECT_EQ(app->effectsPlayed, effects + 1) << "row " << row;
    }
    const int effects = app->effectsPlayed;
    app->PressControl(ControlCount);
    app->PressControl(-1);
    EXPECT_EQ(app->effectsPlayed, effects) << "not controls";
}

// The dialog shows the running game's options and edits a copy of them:
// only Start makes them the game's.
TEST_F(AppTest, TheDialogEditsACopyThatStartPutsIntoEffect) {
    StartGame(GameMode::TwoPlayers);
    ClickControl(ControlNewGame);
    EXPECT_TRUE(ui().dialogOpen);
    EXPECT_EQ(ui().dialogChoice, (GameOptions{GameMode::TwoPlayers, FirstPlayer::Human}));

    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().dialogChoice.firstPlayer, FirstPlayer::Human) << "two players: refused";
    EXPECT_EQ(app->lastEffect, EffectRefuse);
    ClickControl(ControlAgainstComputer);
    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().dialogChoice, (GameOptions{GameMode::AgainstComputer, FirstPlayer::Computer}));
    ClickControl(ControlTwoPlayers);
    EXPECT_EQ(ui().dialogChoice, (GameOptions{GameMode::TwoPlayers, FirstPlayer::Human}));
    ClickControl(ControlAgainstComputer);
    ClickControl(ControlComputerFirst);
    EXPECT_EQ(ui().mode, GameMode::TwoPlayers) << "the running game keeps its options";
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human);

    ClickControl(ControlStart);
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(ui().mode, GameMode::AgainstComputer);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Computer);
    EXPECT_EQ(app->history.Count(), 2) << "the computer opened the new game";
}

struct CancelCase {
    const char* name;
    GameMode mode;
    bool byEscape;  // otherwise by a right click
};

class CancelDialogTest : public AppTest, public ::testing::WithParamInterface<CancelCase> {};

// Whatever is ticked in the dialog, closing it without Start leaves the
// running game exactly as it was: its mode, its first player, its board and
// the reply that is due (or not due, between two players).
TEST_P(CancelDialogTest, LeavesTheRunningGameUntouched) {
    const CancelCase& c = GetParam();
    StartGame(c.mode);
    const Square square = FaceDownOfSide(app->game, +1);
    ClickSquare(square.row, square.col);
    const Board board = app->game.board;
    const int plies = app->history.Count();

    ClickControl(ControlNewGame);
    ClickControl(c.mode == GameMode::TwoPlayers ? ControlAgainstComputer : ControlTwoPlayers);
    ClickControl(ControlComputerFirst);
    if (c.byEscape) {
        app->OnKeyDown(Key::Escape);
    } else {
        app->OnRightButtonDown();
    }
    EXPECT_FALSE(ui().dialogOpen);
    EXPECT_EQ(ui().mode, c.mode);
    EXPECT_EQ(ui().firstPlayer, FirstPlayer::Human);
    EXPECT_EQ(app->game.board, board);
    EXPECT_EQ(app->history.Count(), plies);
    EXPECT_EQ(app->replyCountdown.TicksLeft(), ReplyTicks);

    for (int tick = 0; tick < 4; ++tick) Tick();
    const bool computerPlays = c.mode == GameMode::AgainstComputer;
    EXPECT_EQ(app->history.Count(), plies + (computerPlays ? 1 : 0))
        << (computerPlays ? "the reply still came" : "the computer took no side");
    EXPECT_TRUE(testing::CheckInvariants(app->game));
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CancelDialogTest,
    ::testing::Values(CancelCase{"AgainstTheComputerByRightClick", GameMode::AgainstComputer,
                                 false},
                      CancelCase{"AgainstTheComputerByEscape", GameMode::AgainstComputer, true},
                      CancelCase{"TwoPlayersByRightClick", GameMode::TwoPlayers, false},
                      CancelCase{"TwoPlayersByEscape", GameMode::TwoPlayers, true}),
    CaseName());

// While the dialog is open the side buttons rest: a click on one is refused.
TEST_F(AppTest, SideButtonsRefuseClicksWhileTheDialogIsOpen) {
    ClickControl(ControlNewGame);
    const int pieceSet = ui().pieceSet;
    ClickControl(ControlPieceSet);
    EXPECT_EQ(ui().pieceSet, pieceSet);
    EXPECT_EQ(app->lastEffect, EffectRefuse);
    EXPECT_TRUE(ui().dialogOpen);
}

TEST_F(AppTest, TheExitButtonAsksTheLoopToQuitWithCodeZero) {
    ClickControl(ControlExit);
    EXPECT_EQ(app->lastEffect, EffectBtn);
    EXPECT_EQ(TakeQuitCode(), 0);
}

}  // namespace
}  // namespace kelvaro::test
