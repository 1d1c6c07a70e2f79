#pragma once

// The application object: the game together with the display and the sound
// effects, and the handlers that turn pointer movement, clicks and timer
// ticks into flips, moves, the computer's replies, take-backs, option changes
// and new games. The handlers touch the window only through the drawing state
// of the display, so they run just as well on a display of a hidden window.

#include <cstdint>
#include <memory>

#include "game/Game.h"
#include "gfx/Display.h"
#include "sound/SoundSet.h"

namespace kelvaro {

// Control rows: the six side buttons, then the controls of the new-game dialog.
constexpr int ControlDifficulty = 0;
constexpr int ControlNewGame = 1;
constexpr int ControlTakeBack = 2;
constexpr int ControlPieceSet = 3;
constexpr int ControlScenery = 4;
constexpr int ControlExit = 5;
constexpr int ControlAgainstComputer = 6;
constexpr int ControlTwoPlayers = 7;
constexpr int ControlComputerFirst = 8;
constexpr int ControlHumanFirst = 9;
constexpr int ControlStart = 10;

// Timer ticks between a human action and the computer's reply.
constexpr int ReplyTicks = 2;

class App : public Game {
  public:
    // Seeds the generator from the clock, takes the screen for the window,
    // opens the sound effects, sets the new-game options (against the
    // computer, human first) and deals the first game.
    explicit App(WindowHandle window);
    ~App() override = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Input.
    void OnMouseMove(std::uint32_t x, std::uint32_t y);
    void OnLeftButtonUp();
    void TryFlip();  // also the whole handling of a double click
    void OnRightButtonDown();
    void OnTimer();
    void PressControl(int row);

    // Game flow.
    void NewGame();
    void PushHistory();
    void TakeBackPly();

    // The newest recorded position into the drawing state, and the result
    // while none is shown.
    void UpdateDrawingState();
    // One frame: UpdateDrawingState, then the scene drawn and presented.
    void RenderFrame();

    std::unique_ptr<Display> display;
    std::unique_ptr<SoundSet> soundSet;

    // Snapshots dropped from the front of a full history since the deal:
    // while it is 0, history[0] is the dealt board.
    std::int32_t historyDropped = 0;

    // The last effect asked for and how many were asked for in all, so that
    // what the player hears can be followed without a sound device.
    std::int32_t lastEffect = -1;
    std::int32_t effectsPlayed = 0;

  private:
    void PlayEffect(int index);

    // Click rules.
    bool TryMoveSelected();
    bool TrySelectHovered();
    bool MaySelect(PieceCode cell) const;
    void AfterHumanAction(int effect);
    void PlayComputerTurn();
    // Forgets a selection whose square no longer holds a piece that may be
    // selected (after the board changed under it: a take-back or a reply).
    void DropStaleSelection();

    void TakeBackTwoPlies();
    void NextScenery();
};

}  // namespace kelvaro
