/*
 * Fixture and helpers for tests that drive the App as a user would. The suite makes a temporary
 * folder holding fixture assets. Each test then makes that folder current, pins the clock and
 * creates the main window and an App, and teardown undoes these steps in reverse. Helpers turn
 * board squares and control rows into screen points and send mouse events to the App. SetPosition
 * writes a board straight into the game and restarts the history from it. EventPlayer plays random
 * legal actions through clicks and prefers captures.
 */
#include "AppTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/HitTest.h"
#include "app/MainWindow.h"
#include "game/Random.h"
#include "gfx/testing/FixtureAssets.h"
#include "platform/video/Events.h"

namespace kelvaro::test {

// Lives on the heap for the whole suite: set in SetUpTestSuite, freed and reset to null in
// TearDownTestSuite.
std::string* AppTest::assetFolder = nullptr;

void AppTest::SetUpTestSuite() {
    // mkdtemp fills in the trailing XXXXXX in place, so afterwards the string names the folder it
    // created.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assetFolder = new std::string(pattern);
    ASSERT_TRUE(WriteFixtureAssets(*assetFolder, 2, 2));
}

void AppTest::TearDownTestSuite() {
    std::error_code ignored;
    // The error_code overload keeps teardown from throwing if removal fails; the failure is
    // ignored.
    std::filesystem::remove_all(*assetFolder, ignored);
    delete assetFolder;
    assetFolder = nullptr;
}

void AppTest::SetUp() {
    std::filesystem::current_path(*assetFolder);
    SetClockOverride(FixedClock);
    window = CreateMainWindow();
    ASSERT_NE(window, nullptr);
    Restart();
}

void AppTest::TearDown() {
    // The global pointer is cleared before the App it points to is destroyed, and the App goes
    // before its window.
    theApp = nullptr;
    app.reset();
    DestroyWindow(window);
    // Empties the queue of events left by the window's destruction, so none carry over into the
    // next test.
    TakeQuitCode();
    ClearClockOverride();
}

void AppTest::Restart() {
    // The old App is destroyed before its replacement is built on the same window.
    app.reset();
    app = std::make_unique<App>(window);
}

void AppTest::ClickAt(int x, int y) {
    MoveTo(x, y);
    // A button release at the pointer is what the App treats as a click; no press is sent.
    app->OnLeftButtonUp();
}

ScreenPoint SquarePoint(int row, int col) {
    return CellCentre(row, col);
}

void ClickAtSquare(App& app, int row, int col) {
    const ScreenPoint point = SquarePoint(row, col);
    app.OnMouseMove(static_cast<std::uint32_t>(point.x), static_cast<std::uint32_t>(point.y));
    app.OnLeftButtonUp();
}

ScreenPoint ControlPoint(int row) {
    const ControlRect rect = ControlScreenRect(row);
    // The control's centre, halved in integers.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void AppTest::ClickSquare(int row, int col) {
    ClickAtSquare(*app, row, col);
}

void AppTest::DoubleClickSquare(int row, int col) {
    const ScreenPoint point = SquarePoint(row, col);
    MoveTo(point.x, point.y);
    // Stands in for a double click by calling TryFlip at the pointer, not by sending two clicks.
    app->TryFlip();
}

void AppTest::ClickControl(int row) {
    const ScreenPoint point = ControlPoint(row);
    ClickAt(point.x, point.y);
}

void AppTest::StartGame(GameMode mode, FirstPlayer first) {
    ClickControl(ControlNewGame);
    ClickControl(mode == GameMode::TwoPlayers ? ControlTwoPlayers : ControlAgainstComputer);
    ClickControl(first == FirstPlayer::Human ? ControlHumanFirst : ControlComputerFirst);
    ClickControl(ControlStart);
}

void AppTest::TickUntilReplied() {
    // Ticks until the countdown runs out, at most ReplyTicks times.
    for (int i = 0; i < ReplyTicks && app->replyCountdown.TicksLeft() > 0; ++i) Tick();
    // A reply still thought out in slices comes once the loop has stepped it.
    while (app->replyCountdown.Deferred()) app->ThinkBetweenFrames();
}

void AppTest::SetPosition(const testing::BoardRows& rows, int sideToMove, int computerSide,
                          int quietPlies) {
    testing::SetBoard(app->game, rows);
    // The written board counts as a game in progress: sides decided, no recent moves, no pending
    // reply, and the cannon weight recomputed for the new pieces.
    app->game.sidesUndecided = false;
    app->game.sideToMove = sideToMove;
    app->game.computerSide = computerSide;
    app->game.recentCount = 0;
    app->game.quietPlies = quietPlies;
    app->replyCountdown.Clear();
    app->game.UpdateCannonWeight();
    // A game in progress: its deal lies behind it.
    app->history.StartWith(app->game, false);
    ui().selected.reset();
    ui().result = ShownResult::None;
}

::testing::AssertionResult AppTest::ScreenShowsBoard() {
    // A valid history holds between 1 and HistoryCapacity snapshots, and its newest must equal the
    // current game.
    if (app->history.Count() < 1 || app->history.Count() > HistoryCapacity) {
        return ::testing::AssertionFailure() << "historyCount " << app->history.Count();
    }
    if (app->history.Newest() != Snapshot::Of(app->game)) {
        return ::testing::AssertionFailure()
               << "the newest snapshot (" << app->history.Count() << " held) is not the position";
    }
    return ::testing::AssertionSuccess();
}

std::optional<int> TakeQuitCode() {
    std::optional<int> code;
    Event event;
    while (PollEvent(event)) {
        // If several quit events are queued, the last one's code is returned.
        if (event.kind == EventKind::Quit) code = event.exitCode;
        // The window's end asks to quit, as the main loop would hear it.
        if (event.kind == EventKind::Destroyed) HandleMainWindowEvent(event);
    }
    return code;
}

Square FaceDownOfSide(const Game& game, int side) {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            if (IsFaceDownCode(cell) && SideOfKind(KindOf(cell)) == side) return {row, col};
        }
    }
    // Returns a default Square when that side has no face-down piece left.
    return {};
}

namespace {

struct Action {
    int fromRow = 0, fromCol = 0, toRow = -1, toCol = -1;  // toRow -1: a flip
};

}  // namespace

// Gathers every flip and legal move, picks uniformly among the captures if there are any, and
// otherwise among flips and plain moves; returns false when nothing can be played.
bool EventPlayer::PlayOne(App& app) {
    std::vector<Action> captures;
    std::vector<Action> others;
    for (int fr = 0; fr < Rows; ++fr) {
        for (int fc = 0; fc < Cols; ++fc) {
            // Each face-down square adds one flip, marked by a target row of -1.
            if (app.game.IsFaceDown(fr, fc)) others.push_back({fr, fc, -1, -1});
            for (int tr = 0; tr < Rows; ++tr) {
                for (int tc = 0; tc < Cols; ++tc) {
                    if (!app.game.IsLegalMove(fr, fc, tr, tc)) continue;
                    (IsOccupied(app.game.board[tr][tc]) ? captures : others)
                        .push_back({fr, fc, tr, tc});
                }
            }
        }
    }
    const std::vector<Action>& pool = captures.empty() ? others : captures;
    if (pool.empty()) return false;
    const Action action =
        pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random_)];
    ClickAtSquare(app, action.fromRow, action.fromCol);  // selects, or flips
    if (action.toRow >= 0) ClickAtSquare(app, action.toRow, action.toCol);
    return true;
}

}  // namespace kelvaro::test
