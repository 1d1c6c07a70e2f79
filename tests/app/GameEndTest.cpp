// The end rules in the game's own flow, played by pointer events: a draw
// shows the "Draw" banner in both modes and a click plays again; a side to
// move without an action loses; take-backs restore the count of quiet plies.

#include <gtest/gtest.h>

#include "AppTestSupport.h"

namespace kelvaro::test {
namespace {

struct Ply {
    int fromRow, fromCol, toRow, toCol;
};

struct EndCase {
    const char* name;
    int modeControl;
    testing::BoardRows rows;
    int quietPlies;
    Ply last;  // side +1's move that ends the game
    ShownResult shown;
};

// Side +1 (the human against the computer, which plays -1) to move.
// A plain move that is the 180th quiet ply in a row.
constexpr testing::BoardRows kQuiet = {". 9 . . . . . .", ". 5 . . . . . .", ". . . . . . . 12",
                                       ". 2 . . . . . ."};
// Soldier takes Soldier, leaving a Soldier and a Cannon that can never
// take each other.
constexpr testing::BoardRows kToDead = {"14 7", ".", ".", ". . . . . 6"};
// Side -1's Cannon is hemmed in by two Soldiers once the second one steps up
// and has nothing to jump onto.
constexpr testing::BoardRows kToHemIn = {"6 14", ".", "14", "."};

class GameEndTest : public AppTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, TheLastPlyShowsTheResultAndAClickPlaysAgain) {
    const EndCase& c = GetParam();
    StartGame(c.modeControl == ControlTwoPlayers ? GameMode::TwoPlayers
                                                 : GameMode::AgainstComputer);
    SetPosition(c.rows, +1, -1, c.quietPlies);
    app->RenderFrame();
    ASSERT_EQ(ui().result, ShownResult::None);

    ClickSquare(c.last.fromRow, c.last.fromCol);
    ClickSquare(c.last.toRow, c.last.toCol);
    ASSERT_EQ(app->history.Count(), 2) << "the ending move was played";
    app->RenderFrame();
    EXPECT_EQ(ui().result, c.shown);

    // The game is over: no reply comes, and the result stays.
    const Snapshot final = app->history.Newest();
    for (int tick = 0; tick < 2 * ReplyTicks; ++tick) Tick();
    EXPECT_EQ(app->history.Newest(), final);
    app->RenderFrame();
    EXPECT_EQ(ui().result, c.shown);

    ClickSquare(1, 3);
    EXPECT_EQ(ui().result, ShownResult::None);
    EXPECT_EQ(app->game.faceDownCount, Squares);
    EXPECT_EQ(app->game.quietPlies, 0);
}

// Side +1's moves that end the games above.
constexpr Ply kQuietStep{0, 1, 0, 2};
constexpr Ply kTakeTheSoldier{0, 0, 0, 1};
constexpr Ply kHemStep{2, 0, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, GameEndTest,
    ::testing::Values(EndCase{"NoProgressAgainstTheComputer", ControlAgainstComputer, kQuiet,
                              QuietPlyLimit - 1, kQuietStep, ShownResult::Draw},
                      EndCase{"NoProgressTwoPlayers", ControlTwoPlayers, kQuiet, QuietPlyLimit - 1,
                              kQuietStep, ShownResult::Draw},
                      EndCase{"DeadPositionAgainstTheComputer", ControlAgainstComputer, kToDead, 0,
                              kTakeTheSoldier, ShownResult::Draw},
                      EndCase{"DeadPositionTwoPlayers", ControlTwoPlayers, kToDead, 0,
                              kTakeTheSoldier, ShownResult::Draw},
                      EndCase{"ComputerHemmedInLoses", ControlAgainstComputer, kToHemIn, 0,
                              kHemStep, ShownResult::HumanWon},
                      // Neither player is told "you won".
                      EndCase{"HemmedInTwoPlayers", ControlTwoPlayers, kToHemIn, 0, kHemStep,
                              ShownResult::HumanLost}),
    CaseName());

TEST_F(AppTest, TheHumanHemmedInOnItsTurnHasLost) {
    // As the computer's reply may leave it: the human (side -1) to move with
    // its Cannon hemmed in and nothing face down.
    SetPosition({"6 14", "14", ".", "."}, -1, +1);
    app->RenderFrame();
    EXPECT_EQ(ui().result, ShownResult::HumanLost);
}

TEST_F(AppTest, AQuietPlyFewerDoesNotEndTheGame) {
    SetPosition(kQuiet, +1, -1, QuietPlyLimit - 2);
    ClickSquare(0, 1);
    ClickSquare(0, 2);
    app->RenderFrame();
    EXPECT_EQ(ui().result, ShownResult::None);
    EXPECT_EQ(app->game.quietPlies, QuietPlyLimit - 1);
    TickUntilReplied();
    EXPECT_EQ(app->history.Count(), 3) << "the computer replied";
}

struct TakeBackCase {
    const char* name;
    Ply first, second;
    int quietAfter;  // after both plies, from 40
};

// Two players take turns on kQuiet from 40 quiet plies, then take both
// plies back: the count returns to 40 whatever the plies did to it.
class QuietTakeBackTest : public AppTest, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(QuietTakeBackTest, RestoresTheCountOfQuietPlies) {
    const TakeBackCase& c = GetParam();
    StartGame(GameMode::TwoPlayers);
    SetPosition(kQuiet, +1, -1, 40);
    for (const Ply& ply : {c.first, c.second}) {
        ClickSquare(ply.fromRow, ply.fromCol);
        ClickSquare(ply.toRow, ply.toCol);
    }
    ASSERT_EQ(app->history.Count(), 3);
    EXPECT_EQ(app->game.quietPlies, c.quietAfter);
    ClickControl(ControlTakeBack);
    EXPECT_EQ(app->history.Count(), 1);
    EXPECT_EQ(app->game.quietPlies, 40);
    EXPECT_TRUE(ScreenShowsBoard());
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuietTakeBackTest,
    ::testing::Values(TakeBackCase{"TwoPlainMoves", {0, 1, 0, 2}, {1, 1, 1, 0}, 42},
                      // Side +1's kind 9 takes side -1's kind 5, then a plain move.
                      TakeBackCase{"CaptureThenPlainMove", {0, 1, 1, 1}, {3, 1, 3, 2}, 1}),
    CaseName());

}  // namespace
}  // namespace kelvaro::test
