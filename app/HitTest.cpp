/*
 * Maps a screen point to a control row or a board square by scanning the rectangles in order. The
 * first rectangle that strictly contains the point wins.
 */
#include "app/HitTest.h"

#include "game/PieceCode.h"
#include "gfx/ScreenLayout.h"

namespace kelvaro {

int HitControl(std::int32_t x, std::int32_t y, bool dialogShown) {
    const int first = dialogShown ? FirstDialogControl : 0;
    const int end = dialogShown ? ControlCount : SideButtonCount;
    for (int row = first; row < end; ++row) {
        if (StrictlyInside(ControlScreenRect(row), x, y)) return row;
    }
    return -1;
}

Square HitSquare(std::int32_t x, std::int32_t y) {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (StrictlyInside(CellHitRect(row, col), x, y)) return {row, col};
        }
    }
    // A default Square, with row and col both -1, means no square.
    return {};
}

}  // namespace kelvaro
