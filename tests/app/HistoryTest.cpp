// The history of positions on its own: what it holds after a start, how it
// drops its oldest snapshot when full, and where stepping back stops.

#include "app/History.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/ReplyCountdown.h"

namespace kelvaro {
namespace {

// A position told apart from the others by the number in its first cell,
// with a quiet-ply count of its own that a snapshot must keep beside it.
Position Numbered(int number) {
    Position position;
    position.board[0][0] = static_cast<PieceCode>(number);
    position.quietPlies = number % QuietPlyLimit;
    return position;
}

Snapshot NumberedSnapshot(int number) {
    return Snapshot::Of(Numbered(number));
}

TEST(PositionHistoryTest, AFullHistoryDropsItsOldestAndStepsBackToTheOldestHeld) {
    auto history = std::make_unique<PositionHistory>();
    history->StartWith(Numbered(0));
    EXPECT_TRUE(history->HoldsTheDeal());
    EXPECT_FALSE(history->StepBack()) << "the deal alone stays";
    constexpr int Pushed = HistoryCapacity + 5;
    for (int n = 1; n <= Pushed; ++n) history->Push(Numbered(n));
    EXPECT_EQ(history->Count(), HistoryCapacity);
    EXPECT_EQ(history->Dropped(), Pushed + 1 - HistoryCapacity);
    EXPECT_FALSE(history->HoldsTheDeal());
    EXPECT_EQ(history->Newest(), NumberedSnapshot(Pushed));
    int steps = 0;
    while (history->StepBack()) ++steps;
    EXPECT_EQ(steps, HistoryCapacity - 1);
    EXPECT_EQ(history->Newest(), NumberedSnapshot(Pushed + 1 - HistoryCapacity));

    history->StartWith(Numbered(7), false);
    EXPECT_EQ(history->Count(), 1);
    EXPECT_FALSE(history->HoldsTheDeal()) << "a game started mid-way has its deal behind it";
    EXPECT_EQ(history->Newest(), NumberedSnapshot(7));
}

TEST(ReplyCountdownTest, TheReplyIsDueOnTheLastTickOnly) {
    ReplyCountdown countdown;
    EXPECT_FALSE(countdown.Tick()) << "a countdown that is not running brings nothing";
    countdown.Start();
    for (int tick = 1; tick < ReplyTicks; ++tick) {
        EXPECT_FALSE(countdown.Tick()) << "tick " << tick;
        EXPECT_TRUE(countdown.Running());
    }
    EXPECT_TRUE(countdown.Tick());
    EXPECT_FALSE(countdown.Running());
    EXPECT_FALSE(countdown.Tick());
    countdown.Start();
    countdown.Clear();
    EXPECT_FALSE(countdown.Tick());
}

}  // namespace
}  // namespace kelvaro
