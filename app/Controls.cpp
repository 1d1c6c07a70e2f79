// The six side buttons and the new-game dialog's controls. Every control
// clicks when pressed, whether or not its action is allowed.

#include "app/App.h"
#include "platform/video/Events.h"

namespace kelvaro {
namespace {

// index + 1, back to 0 past the last.
int Cycle(int index, int last) {
    return index >= last ? 0 : index + 1;
}

}  // namespace

void App::PressControl(int row) {
    bool allowed = true;
    switch (row) {
        case ControlDifficulty:
            ui.difficulty = Cycle(ui.difficulty, DifficultyCount - 1);
            break;
        case ControlNewGame:
            // The dialog edits a copy of the running game's options; the game
            // goes on underneath, a pending reply included.
            ui.dialogOpen = true;
            ui.dialogChoice = {ui.mode, ui.firstPlayer};
            break;
        case ControlTakeBack:
            allowed = TakeBackTwoPlies();
            break;
        case ControlPieceSet:
            ui.pieceSet = Cycle(ui.pieceSet, PieceSetCount - 1);
            break;
        case ControlScenery:
            NextScenery();
            break;
        case ControlExit:
            PushQuit(0);
            break;
        default:
            if (row < FirstDialogControl || row >= ControlCount) return;  // not a control
            allowed = PressDialogControl(row);
            break;
    }
    PlayEffect(allowed ? EffectBtn : EffectRefuse);
}

bool App::PressDialogControl(int row) {
    GameOptions& choice = ui.dialogChoice;
    switch (row) {
        case ControlAgainstComputer:
            choice.mode = GameMode::AgainstComputer;
            break;
        case ControlTwoPlayers:
            choice.mode = GameMode::TwoPlayers;
            choice.firstPlayer = FirstPlayer::Human;
            break;
        case ControlComputerFirst:
            // Two players: the first mover is always the one at the mouse.
            if (choice.mode == GameMode::TwoPlayers) return false;
            choice.firstPlayer = FirstPlayer::Computer;
            break;
        case ControlHumanFirst:
            choice.firstPlayer = FirstPlayer::Human;
            break;
        default:  // ControlStart: the choices take effect with the new game
            ui.dialogOpen = false;
            ui.mode = choice.mode;
            ui.firstPlayer = choice.firstPlayer;
            NewGame();
            break;
    }
    return true;
}

void App::NextScenery() {
    // The board picture changes fastest; past the last board the background
    // moves on: 36 combinations.
    ui.boardPicture = Cycle(ui.boardPicture, BoardCount - 1);
    if (ui.boardPicture == 0) ui.background = Cycle(ui.background, BackgroundCount - 1);
}

}  // namespace kelvaro
