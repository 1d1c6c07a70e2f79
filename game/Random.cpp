/*
 * Keeps the generator's state and an optional fixed clock reading in file-scope variables, so
 * every caller draws from one sequence and sees one clock.
 */
#include "game/Random.h"

#include <ctime>

namespace kelvaro {
namespace {

// Unseeded, the sequence starts from state 1.
std::uint32_t randomState = 1;
bool clockOverridden = false;
std::uint32_t clockOverride = 0;

}  // namespace

void SeedRandom(std::uint32_t seed) {
    randomState = seed;
}

int NextRandom() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7fffu);
}

std::uint32_t ClockSeconds() {
    if (clockOverridden) return clockOverride;
    return static_cast<std::uint32_t>(std::time(nullptr));
}

void SetClockOverride(std::uint32_t seconds) {
    clockOverridden = true;
    clockOverride = seconds;
}

void ClearClockOverride() {
    clockOverridden = false;
}

}  // namespace kelvaro
