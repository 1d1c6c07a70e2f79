#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

constexpr int kSceneCount = 6;

// Paints landscape `index` (0..5) over the whole 640 x 480 canvas: the
// scenery behind the board and the controls.
//   0 dusk over layered mountains;   1 moonlit sea under stars;
//   2 autumn wood with falling leaves; 3 desert dunes at noon;
//   4 snowy hills with pines;        5 spring meadow under clouds.
void PaintScene(cairo_t* cr, int index);

}  // namespace kelvaro::assetgen
