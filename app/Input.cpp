// The handlers of pointer movement, clicks and timer ticks. Against the
// computer the human may act exactly while no reply is pending and no result
// is shown; sideToMove (toggled by every flip and move) says whose pieces
// may move.

#include "app/App.h"

#include "app/HitTest.h"
#include "platform/video/Events.h"

namespace kelvaro {

void App::OnMouseMove(std::uint32_t x, std::uint32_t y) {
    ui.cursor = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    ui.cursorShape = CursorShape::Arrow;
    ui.hoverControl.reset();
    ui.hoverSquare.reset();
    const int control = HitControl(ui.cursor.x, ui.cursor.y, ui.dialogOpen);
    if (control >= 0) {
        ui.cursorShape = CursorShape::Pointing;
        ui.hoverControl = control;
        return;
    }
    if (ui.dialogOpen) return;  // the dialog keeps the board from being hovered
    const Square square = HitSquare(ui.cursor.x, ui.cursor.y);
    if (square.row < 0) return;
    ui.cursorShape = CursorShape::Pointing;
    ui.hoverSquare = BoardSquare{square.row, square.col};
}

void App::OnLeftButtonDown() {
    // The control stays pushed in while the button is held over it.
    ui.pressedControl = ui.hoverControl;
}

void App::OnLeftButtonUp() {
    ui.pressedControl.reset();
    if (ui.hoverControl) {
        PressControl(*ui.hoverControl);
        return;
    }
    if (ui.dialogOpen && HitControl(ui.cursor.x, ui.cursor.y, false) >= 0) {
        PlayEffect(EffectRefuse);  // the side buttons rest while the dialog is open
        return;
    }
    if (ui.result != ShownResult::None) {
        NewGame();  // a click anywhere but a control plays again
        return;
    }
    if (ComputerIsToReply()) return;
    if (TryDeselect()) return;
    if (TryMoveSelected()) return;
    if (TrySelectHovered()) return;
    TryFlip();
}

// A click on the selected piece puts it down again.
bool App::TryDeselect() {
    if (!ui.selected || ui.hoverSquare != ui.selected) return false;
    ui.selected.reset();
    PlayEffect(EffectBtn);
    return true;
}

bool App::TryMoveSelected() {
    if (!ui.selected || !ui.hoverSquare) return false;
    const BoardSquare from = *ui.selected;
    const BoardSquare to = *ui.hoverSquare;
    // IsLegalMove checks the squares lie on the board before anything else.
    if (!game.IsLegalMove(from.row, from.col, to.row, to.col)) {
        // A move the rules allow but for being repeated too often is refused
        // out loud; the piece stays selected.
        if (!game.RefusedForRepetition(from.row, from.col, to.row, to.col)) return false;
        PlayEffect(EffectRefuse);
        return true;
    }
    game.MakeMove(ActionMove, from.row, from.col, to.row, to.col, false);
    ui.selected = to;  // the moved piece stays selected
    AfterHumanAction(EffectTurn);
    return true;
}

bool App::MaySelect(BoardSquare square) const {
    if (!OnBoard(square.row, square.col)) return false;
    const PieceCode cell = game.board[square.row][square.col];
    if (!IsFaceUpCode(cell)) return false;
    // Only the player's own pieces: against the computer the side it does
    // not play, between two players the side to move.
    const int owner = ui.mode == GameMode::TwoPlayers ? game.sideToMove : -game.computerSide;
    return SideOfKind(KindOf(cell)) == owner;
}

bool App::TrySelectHovered() {
    if (!ui.hoverSquare || !MaySelect(*ui.hoverSquare)) return false;
    ui.selected = ui.hoverSquare;
    PlayEffect(EffectBtn);
    return true;
}

void App::TryFlip() {
    if (ui.result != ShownResult::None || ComputerIsToReply()) return;
    if (!ui.hoverSquare) return;
    const auto [row, col] = *ui.hoverSquare;
    if (!game.IsFaceDown(row, col)) return;
    // The first flip of a game gives the flipper the side of that piece.
    game.TakeSidesOnFirstFlip(row, col, false);
    game.MakeMove(ActionFlip, row, col, row, col, false);
    AfterHumanAction(EffectMove);
}

// A right click closes the dialog, leaving the running game as it was, or
// else puts the selected piece down.
void App::OnRightButtonDown() {
    if (ui.dialogOpen) {
        ui.dialogOpen = false;
        return;
    }
    ui.selected.reset();
}

void App::OnKeyDown(Key key) {
    if (key == Key::Escape) ui.dialogOpen = false;
}

void App::OnTimer() {
    if (ui.result != ShownResult::None || ui.mode == GameMode::TwoPlayers) return;
    if (replyCountdown.Tick()) PlayComputerTurn();
}

void App::DropStaleSelection() {
    if (ui.selected && !MaySelect(*ui.selected)) ui.selected.reset();
}

}  // namespace kelvaro
