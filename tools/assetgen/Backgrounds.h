#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

// Draws background `index` (0..5) onto a 640 x 480 canvas: a landscape with
// a shadow where the board lies, two quiet trays for the captured pieces,
// and at the right the title, a key to the rank emblems and the six
// labelled side buttons.
void DrawBackground(cairo_t* cr, int index);

}  // namespace kelvaro::assetgen
