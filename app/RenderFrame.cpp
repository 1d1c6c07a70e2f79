#include "app/RenderFrame.h"

#include "app/App.h"

namespace kelvaro {

void ShowPosition(const Board& position, Display& display) {
    for (int kind = 1; kind <= KindCount; ++kind) {
        display.capturedCount[static_cast<std::size_t>(kind - 1)] =
            static_cast<std::int8_t>(kKindCount[static_cast<std::size_t>(kind - 1)]);
    }
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode code = position[row][col];
            const int kind = KindOf(code);
            if (kind >= 1 && kind <= KindCount) {
                --display.capturedCount[static_cast<std::size_t>(kind - 1)];
            }
            std::uint8_t& view = display.boardView[static_cast<std::size_t>(row * Cols + col)];
            switch (StateOf(code)) {
                case StateFaceDown:
                    view = BoardViewFaceDown;
                    break;
                case StateFaceUp:
                    view = static_cast<std::uint8_t>(kind);
                    break;
                default:
                    view = BoardViewEmpty;
                    break;
            }
        }
    }
}

void App::UpdateDrawingState() {
    // The newest snapshot, never a half-made position: the computer's search
    // plays its trials on the live board.
    ShowPosition(history.Newest(), *display);
    // A result once shown stays until the next game, even after a take-back.
    if (display->gameResult == 0) display->gameResult = game.GameResult();
}

void App::RenderFrame() {
    UpdateDrawingState();
    display->DrawScene();
    display->Present();
}

}  // namespace kelvaro
