#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

// Draws piece picture `number` of a set onto a transparent 40 x 45 canvas,
// centred on (20, 22).
//   set 0: lacquered discs, crimson against black, gold and silver inlay;
//   set 1: porcelain tiles painted vermilion or cobalt;
//   set 2: bevelled octagons of amber or lapis with engraved emblems;
//   set 3: milled coins, gold with red enamel against silver with blue.
void DrawPiece(cairo_t* cr, int set, int number);

}  // namespace kelvaro::assetgen
