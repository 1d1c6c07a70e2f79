#pragma once

#include <array>
#include <cstdint>

namespace kelvaro {

// The endgame rating divides what a pair of pieces could do to each other by
// a divisor that grows with their distance (entry d - 1 for distance d).
using DistanceDivisors = std::array<std::int32_t, 12>;
inline constexpr DistanceDivisors kDistanceDivisor = {1,  10, 20, 22, 35, 38,
                                                      45, 55, 65, 75, 85, 95};

// What the computer carries from one of its turns to the next within a game.
// The endgame rating rewrites the first divisor with the code of the last
// interaction it rated, and the next rating starts from that. Whoever runs
// the computer (the game, self-play, the command-line tool) owns one and
// starts a fresh one with every deal.
struct ComputerMemory {
    DistanceDivisors distanceDivisor = kDistanceDivisor;

    friend bool operator==(const ComputerMemory&, const ComputerMemory&) = default;
};

}  // namespace kelvaro
