#pragma once

// The application object on a hidden window of SDL's headless video driver,
// with a stand-in picture set and no sound files, driven by the same calls
// the window procedure makes: pointer moves, button releases, double clicks,
// right clicks and timer ticks.

#include "app/App.h"
#include "app/HitTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "tests/game/CaseName.h"
#include "tests/game/Positions.h"

namespace kelvaro::test {

using testing::CaseName;

// A clock reading that fixes the deals and the computer's coin tosses.
inline constexpr std::uint32_t FixedClock = 1700000000u;

class AppTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A fresh application object (a new deal with the options at their
    // start values), replacing the current one.
    void Restart();

    // Pointer events at screen points, squares and controls.
    void MoveTo(int x, int y) {
        app->OnMouseMove(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    }
    void ClickAt(int x, int y);
    void ClickSquare(int row, int col);
    void DoubleClickSquare(int row, int col);
    void ClickControl(int row);
    void Tick() { app->OnTimer(); }
    // A new game through the dialog, as a player starts one: New game, the
    // options, Start.
    void StartGame(GameMode mode, FirstPlayer first = FirstPlayer::Human);
    void TickUntilReplied();

    // A game in progress on the given board: sides decided, no reply
    // pending, the given count of quiet plies behind it, the position the
    // only snapshot held (the deal already dropped).
    void SetPosition(const testing::BoardRows& rows, int sideToMove, int computerSide,
                     int quietPlies = 0);

    // The newest snapshot is the live board: what the next frame would show.
    ::testing::AssertionResult ScreenShowsBoard();

    // What the screen shows: the UI state and the position as drawn.
    UiState& ui() { return app->ui; }
    const BoardView& shown() const { return app->shown; }

    std::unique_ptr<App> app;
    WindowHandle window = nullptr;

  private:
    static std::string* assetFolder;
};

// Empties the message queue; the exit code of the quit request found in it,
// if there was one.
std::optional<int> TakeQuitCode();

// A face-down square holding a piece of `side` (the deal is known to tests).
Square FaceDownOfSide(const Game& game, int side);

// Plays one action for whoever is to act, by pointer events only: a capture
// when one is legal, otherwise a flip or a plain move picked at random. False
// when the side to move has nothing to do.
class EventPlayer {
  public:
    explicit EventPlayer(std::uint32_t seed) : random_(seed) {}
    bool PlayOne(App& app);

  private:
    std::mt19937 random_;
};

// The screen point at the centre of a board square or a control.
ScreenPoint SquarePoint(int row, int col);
ScreenPoint ControlPoint(int row);

// A pointer move to the centre of a board square and a button release there.
void ClickAtSquare(App& app, int row, int col);

}  // namespace kelvaro::test
