#pragma once

#include <cairo.h>

#include <string>

#include "tools/assetgen/Colour.h"

namespace kelvaro::assetgen {

constexpr int kPieceSets = 4;
constexpr int kPieceNumbers = 15;  // 0 the back, 1..7 one side, 8..14 the other
constexpr char kSetLetters[kPieceSets] = {'B', 'U', 'R', 'G'};

// The transparent colour of piece picture `number` of a set, as the game
// expects it.
Key PieceKey(int set, int number);

// "Bmp/B0.bmp" .. "Bmp/G14.bmp".
std::string PieceFileName(int set, int number);

// Draws piece picture `number` of a set onto a transparent 40 x 45 canvas,
// centred on (20, 22).
//   set 0: lacquered discs, crimson against black, gold and silver inlay;
//   set 1: porcelain tiles painted vermilion or cobalt;
//   set 2: bevelled octagons of amber or lapis with engraved emblems;
//   set 3: milled coins, gold with red enamel against silver with blue.
void DrawPiece(cairo_t* cr, int set, int number);

}  // namespace kelvaro::assetgen
