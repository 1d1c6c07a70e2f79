#pragma once

#include <cairo.h>

namespace kelvaro::assetgen {

// Draws background `index` (0..5) onto a 640 x 480 canvas: a landscape with
// a shadow where the board lies, two quiet trays for the captured pieces,
// and at the right the title, the well of the side marker, a key to the rank emblems and the six
// labelled side buttons.
void DrawBackground(cairo_t* cr, int index);

// The looks of a side button over background `background`, each the size
// of the button: a glowing rim while the pointer is over any button (keyed
// inside, so the label shows through), and button `button` pushed in.
void DrawButtonHover(cairo_t* cr, int background);
void DrawButtonPressed(cairo_t* cr, int background, int button);

}  // namespace kelvaro::assetgen
