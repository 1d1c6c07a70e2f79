// The six side buttons and the new-game dialog's controls. Every control
// clicks when pressed, whether or not its action is allowed.

#include "app/App.h"
#include "platform/video/Messages.h"

namespace kelvaro {
namespace {

// index + 1, back to 0 past the last.
std::int32_t Cycle(std::int32_t index, std::int32_t last) {
    return index >= last ? 0 : index + 1;
}

}  // namespace

void App::PressControl(int row) {
    Display& d = *display;
    switch (row) {
        case ControlDifficulty:
            d.difficulty = Cycle(d.difficulty, DifficultyCount - 1);
            break;
        case ControlNewGame:
            // The dialog opens with its defaults; the running game goes on
            // underneath, a pending reply included.
            d.dialogState = 0;
            d.twoPlayerMode = 0;
            d.humanFirst = 1;
            break;
        case ControlTakeBack:
            TakeBackTwoPlies();
            break;
        case ControlPieceSet:
            d.pieceSetIndex = Cycle(d.pieceSetIndex, PieceSetCount - 1);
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
    Display& d = *display;
    switch (row) {
        case ControlAgainstComputer:
            d.twoPlayerMode = 0;
            break;
        case ControlTwoPlayers:
            d.twoPlayerMode = 1;
            d.humanFirst = 1;
            break;
        case ControlComputerFirst:
        case ControlHumanFirst:
            if (d.twoPlayerMode == 0) d.humanFirst = row == ControlHumanFirst ? 1 : 0;
            break;
        default:  // ControlStart
            d.dialogState = -1;
            NewGame();
            break;
    }
}

void App::NextScenery() {
    // The board picture changes fastest; past the last board the background
    // moves on: 36 combinations.
    Display& d = *display;
    d.boardIndex = Cycle(d.boardIndex, BoardCount - 1);
    if (d.boardIndex == 0) d.backgroundIndex = Cycle(d.backgroundIndex, BackgroundCount - 1);
}

}  // namespace kelvaro
