// The handlers of pointer movement, clicks and timer ticks. Against the
// computer the human may act exactly while no reply is pending and no result
// is shown; sideToMove (toggled by every flip and move) says whose pieces
// may move.

#include "app/App.h"

#include "app/HitTest.h"
#include "platform/video/Messages.h"

namespace kelvaro {
namespace {

// index + 1, back to 0 past the last.
std::int32_t Cycle(std::int32_t index, std::int32_t last) {
    return index >= last ? 0 : index + 1;
}

}  // namespace

void App::OnMouseMove(std::uint32_t x, std::uint32_t y) {
    Display& d = *display;
    d.cursorX = static_cast<std::int32_t>(x);
    d.cursorY = static_cast<std::int32_t>(y);
    d.cursorShape = 0;
    d.hoverButton = -1;
    d.hoverRow = -1;
    const bool dialogShown = d.dialogState == 0;
    const int control = HitControl(d.cursorX, d.cursorY, dialogShown);
    if (control >= 0) {
        d.cursorShape = 1;
        d.hoverButton = control;
        return;
    }
    if (dialogShown) return;  // the dialog keeps the board from being hovered
    const Square square = HitSquare(d.cursorX, d.cursorY);
    if (square.row < 0) return;
    d.cursorShape = 1;
    d.hoverRow = square.row;
    d.hoverCol = square.col;
}

void App::OnLeftButtonUp() {
    const Display& d = *display;
    if (d.hoverButton >= 0) {
        PressControl(d.hoverButton);
        return;
    }
    if (d.gameResult > 0) {
        NewGame();  // a click anywhere but a control plays again
        return;
    }
    if (d.twoPlayerMode == 0 && replyCountdown > 0) return;  // the computer is to reply
    if (TryMoveSelected()) return;
    if (TrySelectHovered()) return;
    TryFlip();
}

bool App::TryMoveSelected() {
    Display& d = *display;
    if (d.selectedRow < 0 || d.hoverRow < 0) return false;
    moveFromRow = d.selectedRow;
    moveFromCol = d.selectedCol;
    moveToRow = d.hoverRow;
    moveToCol = d.hoverCol;
    // IsLegalMove checks the squares lie on the board before anything else.
    if (!IsLegalMove(moveFromRow, moveFromCol, moveToRow, moveToCol)) return false;
    MakeMove(ActionMove, moveFromRow, moveFromCol, moveToRow, moveToCol, false);
    d.selectedRow = d.hoverRow;  // the moved piece stays selected
    d.selectedCol = d.hoverCol;
    AfterHumanAction(EffectTurn);
    return true;
}

bool App::MaySelect(PieceCode cell) const {
    if (!IsFaceUpCode(cell)) return false;
    // Two players share the mouse: either side's pieces may be picked up,
    // and IsLegalMove still refuses to move the side not to move.
    return display->twoPlayerMode == 1 || SideOfKind(KindOf(cell)) == sideToMove;
}

bool App::TrySelectHovered() {
    Display& d = *display;
    if (!OnBoard(d.hoverRow, d.hoverCol)) return false;
    if (!MaySelect(board[d.hoverRow][d.hoverCol])) return false;
    d.selectedRow = d.hoverRow;
    d.selectedCol = d.hoverCol;
    PlayEffect(EffectBtn);
    return true;
}

void App::TryFlip() {
    const Display& d = *display;
    if (d.gameResult > 0) return;
    if (d.twoPlayerMode == 0 && replyCountdown > 0) return;
    if (!OnBoard(d.hoverRow, d.hoverCol)) return;
    const int row = d.hoverRow;
    const int col = d.hoverCol;
    moveFromRow = row;
    moveFromCol = col;
    if (!IsFaceDown(row, col)) return;
    // The first flip of a game gives the flipper the side of that piece.
    TakeSidesOnFirstFlip(row, col, false);
    MakeMove(ActionFlip, row, col, row, col, false);
    AfterHumanAction(EffectMove);
}

void App::AfterHumanAction(int effect) {
    UpdateCannonWeight();
    PushHistory();
    PlayEffect(effect);
    replyCountdown = ReplyTicks;
}

void App::OnRightButtonDown() {
    if (display->dialogState >= 0) display->dialogState = -1;
}

void App::OnTimer() {
    const Display& d = *display;
    if (d.gameResult > 0 || d.twoPlayerMode == 1 || replyCountdown <= 0) return;
    --replyCountdown;
    if (replyCountdown > 0) return;
    PlayComputerTurn();
}

void App::DropStaleSelection() {
    Display& d = *display;
    if (d.selectedRow < 0) return;
    if (!OnBoard(d.selectedRow, d.selectedCol) || !MaySelect(board[d.selectedRow][d.selectedCol])) {
        d.selectedRow = -1;
    }
}

void App::NextScenery() {
    // The board picture changes fastest; past the last board the background
    // moves on: 36 combinations.
    Display& d = *display;
    d.boardIndex = Cycle(d.boardIndex, BoardCount - 1);
    if (d.boardIndex == 0) d.backgroundIndex = Cycle(d.backgroundIndex, BackgroundCount - 1);
}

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
        case ControlStart:
            d.dialogState = -1;
            NewGame();
            break;
        default:
            return;  // not a control
    }
    PlayEffect(EffectBtn);  // every control clicks, allowed or not
}

}  // namespace kelvaro
