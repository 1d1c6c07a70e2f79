#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

constexpr int kBoardCount = 6;

// Draws board `index` (0..5) onto a 420 x 280 canvas: a framed field whose
// 4 x 8 cells are centred where the game puts its pieces.
//   0 oak with engraved lines in a walnut frame;
//   1 green baize with gold lines in a mahogany frame;
//   2 white marble in dark green marble;
//   3 dark slate with chalk lines in a copper frame;
//   4 parchment with ink lines in stitched leather;
//   5 terracotta and sandstone tiles set in grey stone.
void DrawBoard(cairo_t* cr, int index);

}  // namespace kelvaro::assetgen
