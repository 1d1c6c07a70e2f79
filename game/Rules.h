#pragma once

#include <array>
#include <cstdint>

#include "game/PieceCode.h"
#include "game/Position.h"

namespace kelvaro {

// The constant tables of the rules, the same for every game.

// Rows are the attacker kind, columns the victim kind (both 1..14, stored at
// kind - 1): 1 captures by a step, 2 captures by a jump (the Cannon), 0 not.
inline constexpr std::array<std::array<std::int32_t, KindCount>, KindCount> kCaptureTable = {{
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
}};

// How many pieces of each kind (1..14, at kind - 1) a full set holds.
inline constexpr std::array<std::int32_t, KindCount> kKindCount = {1, 2, 2, 2, 2, 2, 5,
                                                                   1, 2, 2, 2, 2, 2, 5};

// Plies in a row without a flip or a capture after which the game is drawn.
inline constexpr std::int32_t QuietPlyLimit = 180;

// The material value of each rank (1..7, at rank - 1).
inline constexpr KindCounts kKindValue = {9, 6, 5, 4, 3, 2, 1};

}  // namespace kelvaro
