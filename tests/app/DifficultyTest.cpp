// The difficulty icon decides who plays the computer's turn, in the game's
// own flow: the reply after a human flip is the action of the level in force
// when the reply tick comes, the strong level's thought out on its worker
// thread; a new game while it thinks never receives the stale reply.

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "AppTestSupport.h"
#include "ai/Levels.h"
#include "ai/strong/PublicView.h"
#include "game/Random.h"

namespace kelvaro::test {
namespace {

class DifficultyTest : public AppTest {
  protected:
    // A fresh game on a board with pieces of both sides face up: the human
    // plays -1, the computer +1, at the given difficulty.
    void Begin(int difficulty) {
        Restart();
        ui().difficulty = difficulty;
        SetPosition({"d1 d2 d3 d4 d5 d6 d7 d7", ". 9 . . 12 . . .", ". . 3 . . . 7 .",
                     "d8 d9 d10 d11 d12 d13 d14 d14"},
                    -1, +1);
    }

    // The human turns over a piece of the computer's side.
    void HumanFlips() { ClickSquare(3, 0); }

    // What the level chooses on the position the reply starts from, with the
    // fixture's clock.
    Action Expected(int level) {
        Game copy = app->game;
        ComputerMemory memory = app->computerMemory;
        LevelEngines engines;
        return ChooseLevelAction(copy, memory, {level}, engines);
    }

    // The board after the expected action on the present position.
    Board BoardAfter(const Action& action) {
        Game copy = app->game;
        copy.PlayAction(action, true);
        return copy.board;
    }
};

TEST_F(DifficultyTest, TheLevelInForceAtTheReplyTickPlaysTheReply) {
    std::array<Action, LevelCount> replies{};
    for (int level = 0; level < LevelCount; ++level) {
        Begin(level);
        HumanFlips();
        replies[level] = Expected(level);
        const Board expected = BoardAfter(replies[level]);
        TickUntilReplied();
        EXPECT_EQ(app->game.board, expected) << "level " << level;
        EXPECT_TRUE(ScreenShowsBoard()) << "level " << level;
    }
    // The position tells the levels apart, so the reply shows who played it.
    EXPECT_NE(replies[LevelEasy], replies[LevelNormal]);
    EXPECT_NE(replies[LevelStrong], replies[LevelNormal]);
}

// The icon switched during the countdown: the level in force at the tick
// plays, whether the strong search had started or not.
TEST_F(DifficultyTest, ALevelChosenDuringTheCountdownPlaysTheReply) {
    for (const auto& [before, after] :
         {std::pair{LevelStrong, LevelNormal}, std::pair{LevelEasy, LevelStrong}}) {
        Begin(before);
        HumanFlips();
        ASSERT_EQ(app->strongReply.Pending(), before == LevelStrong);
        ui().difficulty = after;
        const Board expected = BoardAfter(Expected(after));
        TickUntilReplied();
        EXPECT_EQ(app->game.board, expected) << before << " then " << after;
    }
}

TEST_F(DifficultyTest, ANewGameWhileTheStrongLevelThinksNeverGetsItsReply) {
    Begin(LevelStrong);
    HumanFlips();
    ASSERT_TRUE(app->strongReply.Pending());
    app->NewGame();
    EXPECT_FALSE(app->strongReply.Pending());
    const Board dealt = app->game.board;
    for (int tick = 0; tick < 2 * ReplyTicks; ++tick) Tick();
    EXPECT_EQ(app->game.board, dealt);
    EXPECT_EQ(app->history.Count(), 1);
    // The next reply is the strong level's own again.
    HumanFlips();
    const Board expected = BoardAfter(Expected(LevelStrong));
    TickUntilReplied();
    EXPECT_EQ(app->game.board, expected);
}

}  // namespace
}  // namespace kelvaro::test
