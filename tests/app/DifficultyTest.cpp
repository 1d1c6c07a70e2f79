// The difficulty icon decides who plays the computer's turn, in the game's
// own flow: the reply after a human flip is the action of the level in force
// when the reply tick comes, the strong level's thought out on its worker
// thread, or in slices between the loop's frames, while the main loop goes on
// drawing frames and following the mouse; a new game while it thinks never
// receives the stale reply.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "AppTestSupport.h"
#include "ai/Levels.h"
#include "ai/strong/PublicView.h"
#include "app/MainLoop.h"
#include "app/MainWindow.h"
#include "game/Random.h"
#include "platform/video/Timer.h"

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

// Holds the strong level's worker before it searches until Release, and
// tells on which thread it was held. A hook that finds itself on the test's
// own thread (the search was not handed to a worker) returns at once. The
// waits are bounded only so that a broken build fails instead of hanging.
class WorkerGate {
  public:
    static constexpr std::chrono::seconds Bound{10};

    std::function<void()> Hook() {
        return [state = state_, testThread = std::this_thread::get_id()] {
            state->heldOn.set_value(std::this_thread::get_id());
            if (std::this_thread::get_id() != testThread) state->open.wait_for(Bound);
            state->letGo = true;
        };
    }
    // The thread the worker was held on, once it got there; none if it did
    // not.
    std::optional<std::thread::id> HeldOn() {
        if (heldOn_.wait_for(Bound) != std::future_status::ready) return std::nullopt;
        return heldOn_.get();
    }
    // The worker is still held: it has not searched yet.
    bool Holding() const { return !state_->letGo; }
    void Release() {
        if (!released_) state_->release.set_value();
        released_ = true;
    }
    ~WorkerGate() { Release(); }

  private:
    struct State {
        std::promise<std::thread::id> heldOn;
        std::promise<void> release;
        std::shared_future<void> open = release.get_future().share();
        std::atomic<bool> letGo{false};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::future<std::thread::id> heldOn_ = state_->heldOn.get_future();
    bool released_ = false;
};

// The game's own loop step, as the window runs it, with the ticks given by
// the test rather than the real timer.
class ThinkingLoopTest : public DifficultyTest {
  protected:
    void SetUp() override {
        DifficultyTest::SetUp();
        StopTimer(window, ReplyTimerId);
        TakeQuitCode();  // the window's start (its activation) is behind us
        appActive = 1;
    }
    void TearDown() override {
        appActive = 0;
        DifficultyTest::TearDown();
    }
    Event MouseMove(Point point) const {
        return Event{.kind = EventKind::MouseMove, .window = window, .point = point};
    }
    Event ReplyTick() const {
        return Event{.kind = EventKind::Timer, .window = window, .timerId = ReplyTimerId};
    }
    // A click on the square through the loop, in one step.
    void ClickThroughTheLoop(int row, int col) {
        const ScreenPoint square = SquarePoint(row, col);
        PushEvent(MouseMove({square.x, square.y}));
        PushEvent(Event{.kind = EventKind::LeftUp, .window = window});
        EXPECT_TRUE(RunLoopStep().frameDrawn);
    }
    // A game at the strong level, thinking as told with the gate on its
    // searches, and the human's flip through the loop, which starts the
    // search: the board the strong reply must leave.
    Board FlipAtTheStrongLevel(WorkerGate& gate, Thinking thinking,
                               std::chrono::microseconds slice = StrongReply::DefaultSliceTime) {
        Begin(LevelStrong);
        theApp = app.get();
        app->strongReply.SetThinking(thinking, slice);
        app->strongReply.SetBeforeSearch(gate.Hook());
        ClickThroughTheLoop(3, 0);
        EXPECT_FALSE(app->game.IsFaceDown(3, 0)) << "the click did not flip";
        return BoardAfter(Expected(LevelStrong));
    }
    // Steps that each move the mouse to the next point, the ticks before
    // the reply tick among them: each draws a frame, follows the mouse and
    // leaves the board as it was.
    void StepsBeforeTheReplyTick(std::initializer_list<Point> points) {
        const Board before = app->game.board;
        int step = 0;
        for (const Point& point : points) {
            PushEvent(MouseMove(point));
            if (step < ReplyTicks - 1) PushEvent(ReplyTick());
            EXPECT_TRUE(RunLoopStep().frameDrawn) << "step " << step;
            EXPECT_EQ(ui().cursor, (ScreenPoint{point.x, point.y})) << "step " << step;
            EXPECT_EQ(app->game.board, before) << "a reply came before the reply tick";
            ++step;
        }
    }
};

TEST_F(ThinkingLoopTest, FramesAndTheMouseGoOnWhileTheStrongLevelThinks) {
    WorkerGate gate;
    const Board expected = FlipAtTheStrongLevel(gate, Thinking::OnWorker);

    const std::optional<std::thread::id> heldOn = gate.HeldOn();
    ASSERT_TRUE(heldOn) << "no worker started the strong search";
    EXPECT_NE(*heldOn, std::this_thread::get_id()) << "the search ran on the loop's thread";

    // While the worker is held, so has not finished, every step draws a
    // frame and follows the mouse; the ticks before the reply tick pass.
    StepsBeforeTheReplyTick({{40, 30}, {320, 240}, {600, 450}, {10, 470}});
    EXPECT_TRUE(gate.Holding()) << "the loop waited for the search";
    EXPECT_TRUE(app->strongReply.Pending());
    ASSERT_EQ(app->replyCountdown.TicksLeft(), 1);

    // Let go, the search's action is played at the reply tick.
    gate.Release();
    PushEvent(ReplyTick());
    EXPECT_TRUE(RunLoopStep().frameDrawn);
    EXPECT_EQ(app->game.board, expected) << "the reply tick did not play the strong reply";
    EXPECT_FALSE(app->strongReply.Pending());
    EXPECT_TRUE(ScreenShowsBoard());
}

TEST_F(DifficultyTest, ANewGameWhileTheStrongLevelThinksNeverGetsItsReply) {
    for (const Thinking thinking : {Thinking::OnWorker, Thinking::InSlices}) {
        SCOPED_TRACE(thinking == Thinking::OnWorker ? "on a worker" : "in slices");
        Begin(LevelStrong);
        app->strongReply.SetThinking(thinking, std::chrono::microseconds{0});
        HumanFlips();
        ASSERT_TRUE(app->strongReply.Pending());
        app->ThinkBetweenFrames();
        app->NewGame();
        EXPECT_FALSE(app->strongReply.Pending());
        EXPECT_FALSE(app->Thinking());
        const Board dealt = app->game.board;
        for (int tick = 0; tick < 2 * ReplyTicks; ++tick) {
            Tick();
            app->ThinkBetweenFrames();
        }
        EXPECT_EQ(app->game.board, dealt);
        EXPECT_EQ(app->history.Count(), 1);
        // The next reply is the strong level's own again.
        HumanFlips();
        const Board expected = BoardAfter(Expected(LevelStrong));
        TickUntilReplied();
        EXPECT_EQ(app->game.board, expected);
    }
}

// The strong level thinking in slices on the loop's own thread, as a page
// without threads runs it: every loop step draws its frame and follows the
// mouse while the search takes a slice. A search done before the reply tick
// is played at the tick; one that is not is played as soon as it is done,
// and meanwhile the human still waits for it: a click does not flip.
TEST_F(ThinkingLoopTest, TheStrongLevelThinksInSlicesBetweenFrames) {
    using std::chrono::microseconds;
    for (const auto& [slice, doneByTheTick] :
         {std::pair{microseconds{0}, false}, std::pair{microseconds{20'000'000}, true}}) {
        SCOPED_TRACE(::testing::Message() << "slices of " << slice.count() << " us");
        // The human's flip starts the search, which takes its first slice.
        WorkerGate gate;
        const Board expected = FlipAtTheStrongLevel(gate, Thinking::InSlices, slice);
        const Board flipped = app->game.board;
        EXPECT_EQ(gate.HeldOn(), std::this_thread::get_id()) << "the search left the loop's thread";
        EXPECT_EQ(app->Thinking(), !doneByTheTick);

        // The ticks before the reply tick pass; frames and the mouse go on.
        StepsBeforeTheReplyTick({{40, 30}, {320, 240}, {600, 450}});

        PushEvent(ReplyTick());
        const LoopStep atTheTick = RunLoopStep();
        EXPECT_TRUE(atTheTick.frameDrawn);
        EXPECT_NE(atTheTick.thinking, doneByTheTick);
        if (doneByTheTick) {
            EXPECT_EQ(app->game.board, expected) << "the reply tick did not play the reply";
        } else {
            EXPECT_EQ(app->game.board, flipped) << "the reply came before its search ended";
            EXPECT_TRUE(app->replyCountdown.Running()) << "the human may act before the reply";
            // A click on a face-down square while the search goes on.
            ClickThroughTheLoop(0, 0);
            int steps = 1;
            for (; app->game.board == flipped && steps < 100'000; ++steps) {
                ASSERT_TRUE(RunLoopStep().frameDrawn) << "step " << steps;
            }
            EXPECT_GT(steps, 1) << "the search was not sliced";
            EXPECT_EQ(app->game.board, expected) << "not the strong reply, or the click acted";
        }
        EXPECT_FALSE(app->strongReply.Pending());
        EXPECT_FALSE(app->replyCountdown.Running());
        EXPECT_FALSE(app->Thinking());
        EXPECT_TRUE(ScreenShowsBoard());
    }
}

}  // namespace
}  // namespace kelvaro::test
