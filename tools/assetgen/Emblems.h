#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

// The seven emblems, one a rank: 1 crown (the General), 2 tower, 3 crossed
// swords, 4 horseshoe, 5 pennant, 6 cannon, 7 shield and spear (the Soldier).
constexpr int kRanks = 7;

// Adds the emblem of a rank (1..7) to the path as a filled silhouette within
// the square from (-1, -1) to (1, 1) of the current user space. Outer parts
// wind clockwise and holes counter-clockwise, so fill with the winding rule.
void EmblemPath(cairo_t* cr, int rank);

// Adds the emblem centred on (cx, cy), size pixels across.
void PlaceEmblem(cairo_t* cr, int rank, double cx, double cy, double size);

}  // namespace kelvaro::assetgen
