#pragma once

// The application object: the game, its history and the reply countdown,
// the UI state, the display and the sound effects, and the handlers that
// turn pointer movement, clicks and timer ticks into flips, moves, the
// computer's replies, take-backs, option changes and new games. The handlers
// write the UI state, never the window, so they run just as well on the
// display of a hidden window. The comment over each group of members names
// the file that defines it; the constructor is in App.cpp.

#include <cstdint>
#include <memory>
#include <optional>

#include "ai/ComputerMemory.h"
#include "ai/Levels.h"
#include "app/History.h"
#include "app/ReplyCountdown.h"
#include "app/StrongReply.h"
#include "game/Game.h"
#include "gfx/Display.h"
#include "platform/video/Events.h"
#include "sound/SoundSet.h"

namespace kelvaro {

class App {
  public:
    // Seeds the generator from the clock, takes the screen for the window,
    // opens the sound effects, sets the new-game options (against the
    // computer, human first) and deals the first game.
    explicit App(WindowHandle window);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Input (Input.cpp).
    void OnMouseMove(std::uint32_t x, std::uint32_t y);
    void OnLeftButtonDown();
    void OnLeftButtonUp();
    void TryFlip();  // also the whole handling of a double click
    void OnRightButtonDown();
    void OnKeyDown(Key key);
    void OnTimer();

    // The side buttons and the dialog's controls (Controls.cpp).
    void PressControl(int row);

    // Game flow (App.cpp).
    void NewGame();
    void TakeBackPly();

    // The frame (RenderFrame.cpp). UpdateDrawingState puts the newest
    // recorded position into `shown`, and the result while none is shown;
    // RenderFrame does that, then draws and presents the scene.
    void UpdateDrawingState();
    void RenderFrame();

    // The work of a loop step beside its events and its frame (App.cpp): a
    // strong reply thinking in slices gets its slice, and a deferred reply is
    // played once it is ready. Thinking tells that more steps are wanted
    // even with no event waiting.
    void ThinkBetweenFrames();
    bool Thinking() const { return strongReply.StillThinking(); }

    Game game;
    ComputerMemory computerMemory;  // fresh with every deal
    PositionHistory history;
    ReplyCountdown replyCountdown;
    // The strong level's reply, thought out during the countdown on a worker
    // thread, or in slices between frames; the other levels choose at the
    // reply tick.
    StrongReply strongReply;
    std::int64_t strongBudget = DefaultStrongBudget;  // search nodes a strong reply may take
    LevelEngines levelEngines;
    // What the screen shows: the input handling and the game flow write ui,
    // the frame update writes shown, and the scene reads both.
    UiState ui;
    BoardView shown;
    std::unique_ptr<Display> display;
    std::unique_ptr<SoundSet> soundSet;

    // The last effect asked for and how many were asked for in all, so that
    // what the player hears can be followed without a sound device.
    std::int32_t lastEffect = -1;
    std::int32_t effectsPlayed = 0;

  private:
    // Game flow (App.cpp).
    void PlayEffect(int index);
    void AfterHumanAction(int effect);
    void PlayComputerTurn();
    // The action of the level in force for the computer's turn.
    Action ChooseReply();
    void StartStrongReply();
    // At the strong level: its reply is started if it was not, and is not
    // ready yet (it thinks in slices and has not finished).
    bool StrongReplyStillThinking();
    // Records the computer's action and plays the flip or move sound for it.
    void AfterComputerAction();
    // The player's last move and the computer's reply (or the last two
    // plies between two players). False when refused: the computer is about
    // to reply.
    bool TakeBackTwoPlies();
    // The game's result into ui.result while none is shown.
    void NoteResult();
    // Against the computer, while its reply is pending the human waits.
    bool ComputerIsToReply() const;

    // Click rules (Input.cpp).
    bool TryDeselect();
    bool TryMoveSelected();
    bool TrySelectHovered();
    bool MaySelect(BoardSquare square) const;
    // Forgets a selection whose square no longer holds a piece that may be
    // selected (after the board changed under it: a take-back or a reply).
    void DropStaleSelection();

    // The frame (RenderFrame.cpp): what the last recorded action was, and
    // which side the panel's marker shows.
    std::optional<LastAction> LastRecordedAction() const;
    std::optional<SideMarker> SideToShow() const;

    // Controls.cpp. False when the control's action is refused.
    bool PressDialogControl(int row);
    void NextScenery();
};

}  // namespace kelvaro
