// The handlers of pointer movement, clicks and timer ticks. Against the
// computer the human may act exactly while no reply is pending and no result
// is shown; sideToMove (toggled by every flip and move) says whose pieces
// may move.

#include "app/App.h"

#include "app/HitTest.h"

namespace kelvaro {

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
    if (d.twoPlayerMode == 0 && replyCountdown.Running()) return;  // the computer is to reply
    if (TryMoveSelected()) return;
    if (TrySelectHovered()) return;
    TryFlip();
}

bool App::TryMoveSelected() {
    Display& d = *display;
    if (d.selectedRow < 0 || d.hoverRow < 0) return false;
    // IsLegalMove checks the squares lie on the board before anything else.
    if (!game.IsLegalMove(d.selectedRow, d.selectedCol, d.hoverRow, d.hoverCol)) return false;
    game.MakeMove(ActionMove, d.selectedRow, d.selectedCol, d.hoverRow, d.hoverCol, false);
    d.selectedRow = d.hoverRow;  // the moved piece stays selected
    d.selectedCol = d.hoverCol;
    AfterHumanAction(EffectTurn);
    return true;
}

bool App::MaySelect(PieceCode cell) const {
    if (!IsFaceUpCode(cell)) return false;
    // Two players share the mouse: either side's pieces may be picked up,
    // and IsLegalMove still refuses to move the side not to move.
    return display->twoPlayerMode == 1 || SideOfKind(KindOf(cell)) == game.sideToMove;
}

bool App::TrySelectHovered() {
    Display& d = *display;
    if (!OnBoard(d.hoverRow, d.hoverCol)) return false;
    if (!MaySelect(game.board[d.hoverRow][d.hoverCol])) return false;
    d.selectedRow = d.hoverRow;
    d.selectedCol = d.hoverCol;
    PlayEffect(EffectBtn);
    return true;
}

void App::TryFlip() {
    const Display& d = *display;
    if (d.gameResult > 0) return;
    if (d.twoPlayerMode == 0 && replyCountdown.Running()) return;
    if (!OnBoard(d.hoverRow, d.hoverCol)) return;
    const int row = d.hoverRow;
    const int col = d.hoverCol;
    if (!game.IsFaceDown(row, col)) return;
    // The first flip of a game gives the flipper the side of that piece.
    game.TakeSidesOnFirstFlip(row, col, false);
    game.MakeMove(ActionFlip, row, col, row, col, false);
    AfterHumanAction(EffectMove);
}

void App::OnRightButtonDown() {
    if (display->dialogState >= 0) display->dialogState = -1;
}

void App::OnTimer() {
    const Display& d = *display;
    if (d.gameResult > 0 || d.twoPlayerMode == 1) return;
    if (replyCountdown.Tick()) PlayComputerTurn();
}

void App::DropStaleSelection() {
    Display& d = *display;
    if (d.selectedRow < 0) return;
    if (!OnBoard(d.selectedRow, d.selectedCol) ||
        !MaySelect(game.board[d.selectedRow][d.selectedCol])) {
        d.selectedRow = -1;
    }
}

}  // namespace kelvaro
