#pragma once

#include <algorithm>

#include "gfx/ScreenLayout.h"

// Where the game puts things on its 640 x 480 screen, as the pictures need
// it: the game's own layout, with the sizes the pictures are drawn at.
namespace kelvaro::assetgen::layout {

using Rect = ControlRect;

constexpr int kScreenWidth = ScreenWidth;
constexpr int kScreenHeight = ScreenHeight;

// The board picture's top-left corner on the screen and its size.
constexpr int kBoardX = BoardPosition.x;
constexpr int kBoardY = BoardPosition.y;
constexpr int kBoardWidth = 420;
constexpr int kBoardHeight = 280;

// Cells: 4 rows of 8. Inside the board picture the grid of cells runs from
// (18, 20) to (402, 260), each cell centred where the game puts its piece.
constexpr int kRows = 4;
constexpr int kCols = 8;
constexpr int kCellWidth = CellPitchX;
constexpr int kCellHeight = CellPitchY;
constexpr int kGridLeft = FirstCellCentre.x - kBoardX - kCellWidth / 2;
constexpr int kGridTop = FirstCellCentre.y - kBoardY - kCellHeight / 2;

constexpr auto kSideButtons = SideButtonRects;
constexpr int kDifficultyIconX = DifficultyIconPosition.x;
constexpr int kDifficultyIconY = DifficultyIconPosition.y;

// The new-game dialog's corner and size; its controls lie relative to it.
constexpr int kDialogX = DialogOrigin.x;
constexpr int kDialogY = DialogOrigin.y;
constexpr int kDialogWidth = 333;
constexpr int kDialogHeight = 227;
constexpr auto kDialogControls = DialogControlRects;

// The side marker's rounded corners, matched by the well it appears in.
constexpr double kSideMarkerRadius = 8.0;

// Sizes of the pictures placed by a hot spot.
constexpr int kPieceWidth = 40;
constexpr int kPieceHeight = 45;
constexpr int kSelectWidth = 44;
constexpr int kSelectHeight = 48;
constexpr int kPieceHotX = 20;
constexpr int kPieceHotY = 22;

// The screen rectangle a stack of `height` pieces of one kind covers.
constexpr Rect StackExtent(int kind, int height) {
    const ScreenPoint base = CapturedStackBase(kind);
    const int top = base.y - CapturedStackStep * (height - 1) - kPieceHotY;
    return {base.x - kPieceHotX, top, base.x - kPieceHotX + kPieceWidth,
            base.y - kPieceHotY + kPieceHeight};
}

// The tray round one side's captured stacks (kinds 1..7 or 8..14): every
// stack at its tallest with a few pixels to spare, within the screen.
constexpr Rect TrayFor(int firstKind) {
    constexpr int kSpare = 3;
    Rect tray = StackExtent(firstKind, TallestCapturedStack);
    for (int kind = firstKind; kind < firstKind + 7; ++kind) {
        const Rect r = StackExtent(kind, TallestCapturedStack);
        tray = {std::min(tray.left, r.left), std::min(tray.top, r.top),
                std::max(tray.right, r.right), std::max(tray.bottom, r.bottom)};
    }
    return {tray.left - 4 * kSpare, std::max(1, tray.top - kSpare), tray.right + 4 * kSpare,
            std::min(kScreenHeight - 1, tray.bottom + kSpare)};
}
constexpr Rect kTopTray = TrayFor(1);
constexpr Rect kBottomTray = TrayFor(8);

}  // namespace kelvaro::assetgen::layout
