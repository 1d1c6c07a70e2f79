#pragma once

#include <cstdint>

namespace kelvaro::assetgen {

// A small fixed-seed generator (splitmix64), so every run draws the same
// stars, leaves and grain as the last.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

  private:
    std::uint64_t state_;
};

// Smooth value noise on the plane, about 0..1, one lattice cell per unit.
// The lattice values come from a hash of the cell and the seed, so the noise
// needs no tables and gives the same value for the same point every time.
double ValueNoise(double x, double y, std::uint32_t seed);

// Fractal sum of octaves of ValueNoise, normalised to about 0..1.
double FractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace kelvaro::assetgen
