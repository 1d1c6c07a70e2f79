#include <cstddef>

#include "gfx/Display.h"

namespace kelvaro {
namespace {

// The picture in slot `index`, or null when the index is out of range: a
// stray drawing-state value draws nothing rather than reading past a table.
template <std::size_t N>
const Image* Pick(const std::array<std::unique_ptr<Image>, N>& slots, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(N)
               ? slots[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// The dialog control row a 0/1 option marks, or -1 for any other value.
int OptionControl(std::int32_t value, int firstControl) {
    return value == 0 || value == 1 ? firstControl + value : -1;
}

}  // namespace

void Display::Draw(const Image* image, ScreenPoint at) {
    if (image != nullptr && backBuffer != nullptr) image->Blit(backBuffer, at.x, at.y);
}

void Display::DrawScene() {
    // No clearing: the background covers the whole screen.
    Draw(Pick(backgroundImages, backgroundIndex), BackgroundPosition);
    Draw(Pick(boardImages, boardIndex), BoardPosition);
    Draw(Pick(difficultyImages, difficulty), DifficultyIconPosition);
    DrawPieces();
    DrawCapturedStacks();
    if (selectedRow >= 0) Draw(selectImage.get(), CellCentre(selectedRow, selectedCol));
    DrawResultBanner();
    DrawDialog();
    Draw(Pick(cursorImages, cursorShape), ScreenPoint{cursorX, cursorY});
}

void Display::DrawPieces() {
    if (pieceSetIndex < 0 || pieceSetIndex >= PieceSetCount) return;
    const auto& set = pieceImages[static_cast<std::size_t>(pieceSetIndex)];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            const std::uint8_t view = boardView[static_cast<std::size_t>(row * 8 + col)];
            // 255 is an empty cell; 15..127 are not pictures and draw nothing.
            if (view < 128) Draw(Pick(set, view), CellCentre(row, col));
        }
    }
}

void Display::DrawCapturedStacks() {
    if (pieceSetIndex < 0 || pieceSetIndex >= PieceSetCount) return;
    const auto& set = pieceImages[static_cast<std::size_t>(pieceSetIndex)];
    for (int kind = 1; kind <= 14; ++kind) {
        const int count = capturedCount[static_cast<std::size_t>(kind - 1)];
        const ScreenPoint base = CapturedStackBase(kind);
        // A count of 0 or below shows nothing; each piece stands on the last.
        for (int j = 0; j < count; ++j) {
            Draw(set[static_cast<std::size_t>(kind)].get(),
                 ScreenPoint{base.x, base.y - CapturedStackStep * j});
        }
    }
}

void Display::DrawResultBanner() {
    if (gameResult <= 0) return;
    if (twoPlayerMode == 1) gameResult = 1;  // two players always see the first banner
    Draw(Pick(bannerImages, static_cast<std::int64_t>(gameResult) - 1), BannerPosition);
}

void Display::DrawDialog() {
    if (dialogState != 0) return;
    Draw(dialogImage.get(), DialogOrigin);
    // One mark in each pair of option boxes, on the box of the chosen value.
    for (const int row : {OptionControl(twoPlayerMode, 6), OptionControl(humanFirst, 8)}) {
        if (row < 0) continue;
        const ControlRect box = ControlScreenRect(row);
        Draw(dialogMarkImage.get(), ScreenPoint{box.left, box.top});
    }
}

}  // namespace kelvaro
