#pragma once

#include <cstdint>

namespace kelvaro {

// The one process-wide pseudo-random generator: a linear congruential
// generator (state * 214013 + 2531011 mod 2^32) whose values are bits 16..30
// of the new state, 0..32767. The same seed gives the same sequence on every
// platform, so a deal is reproducible from the clock reading that seeded it.
void SeedRandom(std::uint32_t seed);
int NextRandom();

// The calendar clock in whole seconds, as it seeds the generator. Tests and
// tools replace it with a fixed reading.
std::uint32_t ClockSeconds();
void SetClockOverride(std::uint32_t seconds);
void ClearClockOverride();

// Seeds the generator from the clock.
inline void SeedRandomFromClock() {
    SeedRandom(ClockSeconds());
}

}  // namespace kelvaro
