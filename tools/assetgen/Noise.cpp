/*
 * Gives deterministic 2D value noise. LatticeValue hashes each integer cell corner together with
 * the seed. ValueNoise blends the four corners around a point with smoothstep weights.
 * FractalNoise sums octaves of ValueNoise at doubling frequency.
 */
#include "tools/assetgen/Noise.h"

#include <cmath>

namespace kelvaro::assetgen {

namespace {

double LatticeValue(std::int64_t ix, std::int64_t iy, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(ix) * 0x9E3779B185EBCA87ull;
    h ^= static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<std::uint64_t>(seed) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // Keeps the low 24 bits of the mixed hash and divides by their maximum, so the result lies in
    // 0..1 inclusive.
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double SmoothStep(double t) {
    // 3t² - 2t³ has zero slope at 0 and at 1, so neighbouring cells meet without creases. For
    // example, t = 0.5 maps to 0.5.
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    // Using floor rather than truncation keeps negative coordinates in the right cell: x = -0.3
    // gives ix = -1 with a fraction of 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = SmoothStep(x - fx);
    const double ty = SmoothStep(y - fy);
    const double top = LatticeValue(ix, iy, seed) * (1 - tx) + LatticeValue(ix + 1, iy, seed) * tx;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) * (1 - tx) + LatticeValue(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double FractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed offset, so the octaves are not one pattern rescaled. With
        // 3 octaves the weights are 1, 0.5 and 0.25, and dividing by their total of 1.75 keeps the
        // result in 0..1. octaves must be at least 1, because total is the divisor.
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 7919u);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}

}  // namespace kelvaro::assetgen
