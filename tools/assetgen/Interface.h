#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

constexpr int kBannerCount = 3;
constexpr int kDifficultyLevels = 3;

// The pointer (25 x 25, tip at (1, 1)): shape 0 a white arrow, shape 1 a
// gold arrow with a spark, shown over anything that can be clicked.
void DrawCursor(cairo_t* cr, int shape);

// Gold corner brackets round a selected piece (44 x 48, centred on (22, 24)).
void DrawSelectMark(cairo_t* cr);

// A ribbon with the result (200 x 50): 0 "Game over", 1 "You win!",
// 2 "Draw".
void DrawBanner(cairo_t* cr, int index);

// A plate with one, two or three lit bars (40 x 33) for levels 0, 1, 2.
void DrawDifficultyIcon(cairo_t* cr, int level);

// The new-game dialog (333 x 227) with its four option boxes and the start
// button, and the mark (20 x 20) that fills a chosen box.
void DrawDialog(cairo_t* cr);
void DrawDialogMark(cairo_t* cr);

// The "computer first" option and its label greyed out, cut from the dialog
// at DisabledOptionOffset, the size DisabledOptionSize.
void DrawDisabledOption(cairo_t* cr);

// The side marker (SideMarkerSize) of piece set `set`: index 0 and 1 "You
// play" for side -1 and +1, 2 and 3 "To move" for side -1 and +1, each with
// that side's General of the set.
void DrawSideMarker(cairo_t* cr, int set, int index);

// The mark of the last action on a cell (46 x 56, centred on (23, 28)),
// drawn under the piece: index 0 the square a piece left, 1 the square it
// reached or the square flipped.
void DrawLastMoveMark(cairo_t* cr, int index);

}  // namespace kelvaro::assetgen
