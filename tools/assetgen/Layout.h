#pragma once

#include <array>

// Where the game puts things on its 640 x 480 screen; the pictures are drawn
// to fit these places.
namespace kelvaro::assetgen::layout {

struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The board picture's top-left corner on the screen and its size.
constexpr int kBoardX = 38;
constexpr int kBoardY = 98;
constexpr int kBoardWidth = 420;
constexpr int kBoardHeight = 280;

// Cells: 4 rows of 8, centres 48 apart across and 60 apart down. Inside the
// board picture the first centre is at (42, 50), so the grid of cells runs
// from (18, 20) to (402, 260).
constexpr int kRows = 4;
constexpr int kCols = 8;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 60;
constexpr int kFirstCellX = 80;  // screen
constexpr int kFirstCellY = 148;
constexpr int kGridLeft = kFirstCellX - kBoardX - kCellWidth / 2;
constexpr int kGridTop = kFirstCellY - kBoardY - kCellHeight / 2;

constexpr int CellCentreX(int col) {
    return kFirstCellX + kCellWidth * col;
}
constexpr int CellCentreY(int row) {
    return kFirstCellY + kCellHeight * row;
}

// The six side buttons, screen rectangles.
constexpr std::array<Rect, 6> kSideButtons = {{{517, 171, 624, 201},
                                               {517, 222, 624, 252},
                                               {517, 273, 624, 303},
                                               {517, 325, 624, 355},
                                               {517, 375, 624, 405},
                                               {517, 427, 624, 457}}};
constexpr int kDifficultyIconX = 583;
constexpr int kDifficultyIconY = 171;

// Pictures with a hot spot.
constexpr int kPieceWidth = 40;
constexpr int kPieceHeight = 45;
constexpr int kPieceHotX = 20;
constexpr int kPieceHotY = 22;
constexpr int kSelectWidth = 44;
constexpr int kSelectHeight = 48;
constexpr int kBannerWidth = 200;
constexpr int kBannerHeight = 50;
constexpr int kCursorSize = 25;
constexpr int kDifficultyWidth = 40;
constexpr int kDifficultyHeight = 33;
constexpr int kDialogMarkSize = 20;

// The new-game dialog: its corner on the screen, its size, and the five
// controls relative to its corner.
constexpr int kDialogX = 153;
constexpr int kDialogY = 107;
constexpr int kDialogWidth = 333;
constexpr int kDialogHeight = 227;
constexpr std::array<Rect, 5> kDialogControls = {{{31, 79, 51, 99},
                                                  {178, 79, 198, 99},
                                                  {31, 119, 51, 139},
                                                  {178, 119, 198, 139},
                                                  {134, 173, 196, 203}}};

// Captured pieces: bottom piece of each kind's stack; each further piece
// stands 10 pixels higher.
constexpr std::array<int, 7> kStackX = {85, 137, 189, 293, 241, 345, 397};
constexpr int kStackTopY = 65;
constexpr int kStackBottomY = 413;
constexpr int kStackStep = 10;

}  // namespace kelvaro::assetgen::layout
