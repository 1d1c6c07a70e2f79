#pragma once

// Where everything stands on the 640 x 480 screen: the positions the scene
// draws at, the board cells, the captured-piece stacks and the rectangles of
// the side buttons and of the new-game dialog's controls, which the input
// handling tests the pointer against.

#include <array>
#include <cstdint>
#include <span>

#include "game/PieceCode.h"

namespace kelvaro {

inline constexpr std::int32_t ScreenWidth = 640;
inline constexpr std::int32_t ScreenHeight = 480;

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ControlRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend constexpr bool operator==(const ControlRect&, const ControlRect&) = default;
};

// Positions where the pictures' hot spots are placed.
inline constexpr ScreenPoint BackgroundPosition{0, 0};
inline constexpr ScreenPoint BoardPosition{38, 98};
inline constexpr ScreenPoint DifficultyIconPosition{583, 171};
inline constexpr ScreenPoint BannerPosition{320, 200};
inline constexpr ScreenPoint DialogOrigin{153, 107};

// The marker of the player's side (or the side to move), in its well at the
// top of the side panel; its picture's size.
inline constexpr ScreenPoint SideMarkerPosition{506, 51};
inline constexpr ScreenPoint SideMarkerSize{122, 38};

// Hover and pressed looks of a side button cover its rectangle exactly.
inline constexpr ScreenPoint SideButtonSize{107, 30};

// The "computer first" option and its label, greyed while two players are
// chosen: dialog pixels (26, 115) to (172, 143).
inline constexpr ScreenPoint DisabledOptionOffset{26, 115};
inline constexpr ScreenPoint DisabledOptionSize{146, 28};

// Controls, one table: rows 0..5 the side buttons in screen pixels, rows
// 6..10 the dialog's controls relative to DialogOrigin.
inline constexpr int SideButtonCount = 6;
inline constexpr int DialogControlCount = 5;
inline constexpr int FirstDialogControl = SideButtonCount;
inline constexpr int ControlCount = SideButtonCount + DialogControlCount;

inline constexpr int ControlDifficulty = 0;
inline constexpr int ControlNewGame = 1;
inline constexpr int ControlTakeBack = 2;
inline constexpr int ControlPieceSet = 3;
inline constexpr int ControlScenery = 4;
inline constexpr int ControlExit = 5;
inline constexpr int ControlAgainstComputer = 6;
inline constexpr int ControlTwoPlayers = 7;
inline constexpr int ControlComputerFirst = 8;
inline constexpr int ControlHumanFirst = 9;
inline constexpr int ControlStart = 10;

inline constexpr std::array<ControlRect, ControlCount> ControlRects{{
    {517, 171, 624, 201},  // 0 difficulty
    {517, 222, 624, 252},  // 1 new game
    {517, 273, 624, 303},  // 2 take back
    {517, 325, 624, 355},  // 3 piece set
    {517, 375, 624, 405},  // 4 scenery
    {517, 427, 624, 457},  // 5 exit
    {31, 79, 51, 99},      // 6 against the computer
    {178, 79, 198, 99},    // 7 two players
    {31, 119, 51, 139},    // 8 computer first
    {178, 119, 198, 139},  // 9 human first
    {134, 173, 196, 203},  // 10 start
}};

inline constexpr std::span<const ControlRect, SideButtonCount> SideButtonRects{ControlRects.data(),
                                                                               SideButtonCount};
inline constexpr std::span<const ControlRect, DialogControlCount> DialogControlRects{
    ControlRects.data() + FirstDialogControl, DialogControlCount};

// A control's rectangle in screen pixels (dialog controls moved by the
// dialog's corner). row must be 0..10.
constexpr ControlRect ControlScreenRect(int row) {
    ControlRect rect = ControlRects[static_cast<std::size_t>(row)];
    if (row >= FirstDialogControl) {
        rect.left += DialogOrigin.x;
        rect.right += DialogOrigin.x;
        rect.top += DialogOrigin.y;
        rect.bottom += DialogOrigin.y;
    }
    return rect;
}

// Hits exclude the edges.
constexpr bool StrictlyInside(const ControlRect& rect, std::int32_t x, std::int32_t y) {
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

// Board cells: Rows of Cols, centres 48 pixels apart across and 60 down.
inline constexpr std::int32_t CellPitchX = 48;
inline constexpr std::int32_t CellPitchY = 60;
inline constexpr ScreenPoint FirstCellCentre{80, 148};

constexpr ScreenPoint CellCentre(int row, int col) {
    return {FirstCellCentre.x + CellPitchX * col, FirstCellCentre.y + CellPitchY * row};
}

// The clickable area of a cell (hit strictly inside): a piece picture's extent.
constexpr ControlRect CellHitRect(int row, int col) {
    return {60 + CellPitchX * col, 126 + CellPitchY * row, 100 + CellPitchX * col,
            170 + CellPitchY * row};
}

// Captured pieces: one stack per kind, the bottom piece at (x, y), each
// further piece CapturedStackStep pixels higher. Indexed by kind - 1. Side
// -1's stacks stand in the tray above the board, side +1's in the tray below
// it, low enough that the tallest stack (five Soldiers) stays clear of the
// board's lower edge.
inline constexpr std::int32_t CapturedStackStep = 10;
inline constexpr std::int32_t TallestCapturedStack = 5;
inline constexpr std::int32_t TopStackBaseY = 65;
inline constexpr std::int32_t BottomStackBaseY = 445;
inline constexpr std::array<std::int32_t, KindCount> CapturedStackX{
    85,  137, 189, 293, 241, 345, 397,  // kinds 1..7 (5 stands left of 4)
    397, 345, 293, 189, 241, 137, 85,   // kinds 8..14, mirrored rank by rank
};

constexpr ScreenPoint CapturedStackBase(int kind) {
    return {CapturedStackX[static_cast<std::size_t>(kind - 1)],
            kind <= KindsPerSide ? TopStackBaseY : BottomStackBaseY};
}

}  // namespace kelvaro
