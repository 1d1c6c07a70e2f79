// The frame: the newest recorded position and the result put where the
// scene reads them, then the scene drawn and presented.

#include "app/App.h"
#include "app/LastAction.h"

namespace kelvaro {
namespace {

// How the screen shows one square.
std::uint8_t CellView(PieceCode code) {
    switch (StateOf(code)) {
        case StateFaceDown:
            return BoardViewFaceDown;
        case StateFaceUp:
            return static_cast<std::uint8_t>(KindOf(code));
        default:
            return BoardViewEmpty;
    }
}

// Writes a position as the screen shows it: each square face down, a
// face-up kind or empty, and the pieces of each kind that are not on the
// board (face-down ones count as on it).
void ShowPosition(const Board& position, BoardView& view) {
    for (int kind = 1; kind <= KindCount; ++kind) {
        view.captured[static_cast<std::size_t>(kind - 1)] =
            static_cast<std::int8_t>(kKindCount[static_cast<std::size_t>(kind - 1)]);
    }
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode code = position[row][col];
            const int kind = KindOf(code);
            if (kind >= 1 && kind <= KindCount) --view.captured[static_cast<std::size_t>(kind - 1)];
            view.cells[static_cast<std::size_t>(row * Cols + col)] = CellView(code);
        }
    }
}

}  // namespace

void App::UpdateDrawingState() {
    // The newest snapshot, never a half-made position: the computer's search
    // plays its trials on the live board.
    ShowPosition(history.Newest().board, shown);
    shown.lastAction = LastRecordedAction();
    shown.sideMarker = SideToShow();
    NoteResult();
}

std::optional<LastAction> App::LastRecordedAction() const {
    const Snapshot* previous = history.Previous();
    if (previous == nullptr) return std::nullopt;
    return ActionBetween(previous->board, history.Newest().board);
}

std::optional<SideMarker> App::SideToShow() const {
    if (game.sidesUndecided) return std::nullopt;
    // Two players: whose turn it is. Against the computer: the player's side,
    // the one the computer does not play.
    if (ui.mode == GameMode::TwoPlayers) return SideMarker{game.sideToMove, SideRole::ToMove};
    return SideMarker{-game.computerSide, SideRole::YouPlay};
}

void App::RenderFrame() {
    UpdateDrawingState();
    // Two players share the screen, so neither is told "you won": a win
    // shown in a frame of a two-player game is the first banner from then
    // on. A draw is the same for both and shows as one.
    if (ui.mode == GameMode::TwoPlayers && ui.result == ShownResult::HumanWon) {
        ui.result = ShownResult::HumanLost;
    }
    display->DrawScene(ui, shown);
    display->Present();
}

}  // namespace kelvaro
