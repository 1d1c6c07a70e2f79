#include "app/App.h"

#include "ai/ComputerTurn.h"
#include "game/Random.h"

namespace kelvaro {

App::App(WindowHandle window) {
    SeedRandomFromClock();
    display = std::make_unique<Display>(window, ScreenWidth, ScreenHeight);
    soundSet = std::make_unique<SoundSet>();
    display->dialogState = -1;
    display->twoPlayerMode = 0;
    display->humanFirst = 1;
    NewGame();
}

void App::NewGame() {
    Deal();
    historyCount = 0;
    historyDropped = 0;
    PushHistory();
    display->gameResult = 0;
    replyCountdown = 0;
    display->hoverRow = -1;
    display->selectedRow = -1;
    if (display->humanFirst == 0) {
        // The computer opens; at a fresh deal it always has a flip to play.
        ComputerTurn(*this);
        PlayEffect(EffectBtn);
        PushHistory();
    }
}

void App::PlayComputerTurn() {
    // A reply never comes after the game has ended, even when no frame has
    // looked at the board since the human's last capture.
    if (display->gameResult == 0) display->gameResult = GameResult();
    if (display->gameResult > 0) return;
    if (!ComputerTurn(*this)) {
        display->gameResult = ResultHumanWon;
        return;
    }
    PlayEffect(EffectBtn);
    PushHistory();
    DropStaleSelection();
}

void App::PlayEffect(int index) {
    lastEffect = index;
    ++effectsPlayed;
    if (soundSet) soundSet->PlayEffect(index);
}

}  // namespace kelvaro
