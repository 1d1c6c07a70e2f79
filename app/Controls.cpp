// The six side buttons and the new-game dialog's controls. Every control
// clicks when pressed, whether or not its action is allowed.

#include "app/App.h"
#include "platform/video/Messages.h"

namespace kelvaro {
namespace {

// index + 1, back to 0 past the last.
int Cycle(int index, int last) {
    return index >= last ? 0 : index + 1;
}

}  // namespace

void App::PressControl(int row) {
    switch (row) {
        case ControlDifficulty:
            ui.difficulty = Cycle(ui.difficulty, DifficultyCount - 1);
            break;
        case ControlNewGame:
            // The dialog opens with its defaults; the running game goes on
            // underneath, a pending reply included.
            ui.dialogOpen = true;
            ui.mode = GameMode::AgainstComputer;
            ui.firstPlayer = FirstPlayer::Human;
            break;
        case ControlTakeBack:
            TakeBackTwoPlies();
            break;
        case ControlPieceSet:
            ui.pieceSet = Cycle(ui.pieceSet, PieceSetCount - 1);
            break;
        case ControlScenery:
            NextScenery();
            break;
        case ControlExit:
            PostQuitMessage(0);
            break;
        default:
            if (row < FirstDialogControl || row >= ControlCount) return;  // not a control
            PressDialogControl(row);
            break;
    }
    PlayEffect(EffectBtn);
}

void App::PressDialogControl(int row) {
    switch (row) {
        case ControlAgainstComputer:
            ui.mode = GameMode::AgainstComputer;
            break;
        case ControlTwoPlayers:
            ui.mode = GameMode::TwoPlayers;
            ui.firstPlayer = FirstPlayer::Human;
            break;
        case ControlComputerFirst:
        case ControlHumanFirst:
            // Two players: the first mover is always the one at the mouse.
            if (ui.mode == GameMode::AgainstComputer) {
                ui.firstPlayer =
                    row == ControlHumanFirst ? FirstPlayer::Human : FirstPlayer::Computer;
            }
            break;
        default:  // ControlStart
            ui.dialogOpen = false;
            NewGame();
            break;
    }
}

void App::NextScenery() {
    // The board picture changes fastest; past the last board the background
    // moves on: 36 combinations.
    ui.boardPicture = Cycle(ui.boardPicture, BoardCount - 1);
    if (ui.boardPicture == 0) ui.background = Cycle(ui.background, BackgroundCount - 1);
}

}  // namespace kelvaro
