#pragma once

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

// Sizes of the pictures placed by a hot spot.
constexpr int kPieceWidth = 40;
constexpr int kPieceHeight = 45;
constexpr int kSelectWidth = 44;
constexpr int kSelectHeight = 48;

}  // namespace kelvaro::assetgen::layout
