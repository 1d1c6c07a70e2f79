#pragma once

// Which control or board square lies under a screen point. Edges hit
// nothing: a point must lie strictly inside a rectangle.

#include <cstdint>

namespace kelvaro {

struct Square {
    int row = -1;
    int col = -1;
};

// The control under (x, y): with the new-game dialog shown only its controls
// (rows 6..10) count, otherwise only the side buttons (rows 0..5). -1 for none.
int HitControl(std::int32_t x, std::int32_t y, bool dialogShown);

// The board square under (x, y); row -1 for none.
Square HitSquare(std::int32_t x, std::int32_t y);

}  // namespace kelvaro
