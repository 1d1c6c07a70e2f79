#include <cstddef>

#include "gfx/Display.h"

namespace kelvaro {
namespace {

// The picture in slot `index`, or null when the index is out of range: a
// stray index draws nothing rather than reading past a table.
template <std::size_t N>
const Image* Pick(const std::array<std::unique_ptr<Image>, N>& slots, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(N)
               ? slots[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// The dialog's option boxes that hold a mark: one in each pair.
int ModeControl(GameMode mode) {
    return mode == GameMode::TwoPlayers ? ControlTwoPlayers : ControlAgainstComputer;
}
int FirstPlayerControl(FirstPlayer first) {
    return first == FirstPlayer::Human ? ControlHumanFirst : ControlComputerFirst;
}

}  // namespace

void Display::Draw(const Image* image, ScreenPoint at) {
    if (image != nullptr && backBuffer != nullptr) image->Blit(backBuffer, at.x, at.y);
}

void Display::DrawScene(const UiState& ui, const BoardView& view) {
    // No clearing: the background covers the whole screen.
    Draw(Pick(backgroundImages, ui.background), BackgroundPosition);
    DrawButtonLook(ui);
    Draw(Pick(boardImages, ui.boardPicture), BoardPosition);
    Draw(Pick(difficultyImages, ui.difficulty), DifficultyIconPosition);
    // The last action's marks lie on the board, under the pieces.
    if (view.lastAction) {
        const LastAction& last = *view.lastAction;
        if (!last.IsFlip()) Draw(lastMoveImages[0].get(), CellCentre(last.from.row, last.from.col));
        Draw(lastMoveImages[1].get(), CellCentre(last.to.row, last.to.col));
    }
    if (ui.pieceSet >= 0 && ui.pieceSet < PieceSetCount) {
        const auto set = static_cast<std::size_t>(ui.pieceSet);
        DrawPieces(pieceImages[set], view);
        DrawCapturedStacks(pieceImages[set], view);
        if (view.sideMarker) {
            const SideMarker marker = *view.sideMarker;
            const int index = (marker.role == SideRole::ToMove ? 2 : 0) + (marker.side > 0 ? 1 : 0);
            Draw(Pick(sideMarkerImages[set], index), SideMarkerPosition);
        }
    }
    if (ui.selected) Draw(selectImage.get(), CellCentre(ui.selected->row, ui.selected->col));
    if (ui.result != ShownResult::None) {
        Draw(Pick(bannerImages, static_cast<int>(ui.result) - 1), BannerPosition);
    }
    if (ui.dialogOpen) DrawDialog(ui);
    Draw(Pick(cursorImages, static_cast<int>(ui.cursorShape)), ui.cursor);
}

void Display::DrawPieces(const PieceSetImages& set, const BoardView& view) {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const std::uint8_t cell = view.cells[static_cast<std::size_t>(row * Cols + col)];
            // BoardViewEmpty and the values past the last picture draw nothing.
            Draw(Pick(set, cell), CellCentre(row, col));
        }
    }
}

void Display::DrawCapturedStacks(const PieceSetImages& set, const BoardView& view) {
    for (int kind = 1; kind <= KindCount; ++kind) {
        const int count = view.captured[static_cast<std::size_t>(kind - 1)];
        const ScreenPoint base = CapturedStackBase(kind);
        // A count of 0 or below shows nothing; each piece stands on the last.
        for (int j = 0; j < count; ++j) {
            Draw(set[static_cast<std::size_t>(kind)].get(),
                 ScreenPoint{base.x, base.y - CapturedStackStep * j});
        }
    }
}

// The side button under the pointer glows; held down, it is pushed in. Not
// while the dialog is open: the side buttons do nothing then.
void Display::DrawButtonLook(const UiState& ui) {
    if (ui.dialogOpen || !ui.hoverControl || *ui.hoverControl >= SideButtonCount) return;
    if (ui.background < 0 || ui.background >= BackgroundCount) return;
    const int button = *ui.hoverControl;
    const auto background = static_cast<std::size_t>(ui.background);
    const ControlRect& rect = SideButtonRects[static_cast<std::size_t>(button)];
    const Image* look = ui.pressedControl == button ? Pick(buttonPressedImages[background], button)
                                                    : buttonHoverImages[background].get();
    Draw(look, ScreenPoint{rect.left, rect.top});
}

void Display::DrawDialog(const UiState& ui) {
    Draw(dialogImage.get(), DialogOrigin);
    // Two players: the first mover is the one at the mouse, so "computer
    // first" is greyed out.
    if (ui.dialogChoice.mode == GameMode::TwoPlayers) {
        Draw(optionDisabledImage.get(), ScreenPoint{DialogOrigin.x + DisabledOptionOffset.x,
                                                    DialogOrigin.y + DisabledOptionOffset.y});
    }
    const GameOptions& choice = ui.dialogChoice;
    for (const int row : {ModeControl(choice.mode), FirstPlayerControl(choice.firstPlayer)}) {
        const ControlRect box = ControlScreenRect(row);
        Draw(dialogMarkImage.get(), ScreenPoint{box.left, box.top});
    }
}

}  // namespace kelvaro
