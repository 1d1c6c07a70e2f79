/*
 * Computes one pixel's colour for each of five procedural surfaces, as a pure function of the
 * pixel position and a seed, so pixels can be evaluated alone and in any order. Each function
 * blends a few noise fields from Noise.h and passes the result to Mix or Shade. The fields are
 * sampled at different scales and with different seed offsets so they do not repeat one another.
 */
#include "tools/assetgen/Materials.h"

#include <cmath>

#include "tools/assetgen/Noise.h"

namespace kelvaro::assetgen::material {

Rgb Wood(int x, int y, Rgb light, Rgb dark, std::uint32_t seed) {
    // The stretched scales, 0.004 across and 0.02 down, make this field change slowly along x, so
    // it bends the rings without breaking them.
    const double warp = FractalNoise(x * 0.004, y * 0.02, seed, 3);
    const double rings = 0.5 + 0.5 * std::sin(y * 0.42 + warp * 14.0);
    const double broad = FractalNoise(x * 0.01, y * 0.05, seed + 1, 3);
    const double streak = ValueNoise(x * 0.03, y * 1.4, seed + 3);
    // The weights sum to 1, so t stays in 0..1 whenever the three terms do. The fourth power of
    // rings keeps the dark ring peaks narrow.
    const double t = 0.45 * std::pow(rings, 4.0) + 0.35 * broad + 0.2 * streak;
    return Mix(light, dark, t);
}

Rgb Felt(int x, int y, Rgb base, std::uint32_t seed) {
    const double cloud = FractalNoise(x * 0.03, y * 0.03, seed, 3);
    const double fibre = ValueNoise(x * 0.8, y * 0.8, seed + 5);
    return Shade(base, 0.88 + 0.16 * cloud + 0.1 * fibre);
}

Rgb Marble(int x, int y, Rgb base, Rgb vein, std::uint32_t seed) {
    const double turbulence = FractalNoise(x * 0.01, y * 0.01, seed, 5);
    const double v = std::abs(std::sin(x * 0.012 + y * 0.008 + turbulence * 7.0));
    const double veins = std::pow(1.0 - v, 14.0);
    const double cloud = FractalNoise(x * 0.03, y * 0.03, seed + 9, 4);
    return Mix(Shade(base, 0.93 + 0.09 * cloud), vein, veins * 0.6 + (1.0 - cloud) * 0.12);
}

Rgb Stone(int x, int y, Rgb light, Rgb dark, std::uint32_t seed) {
    const double layers = FractalNoise(x * 0.01, y * 0.035, seed, 5);
    const double grit = ValueNoise(x * 0.7, y * 0.7, seed + 7);
    // layers is stretched from 0..1 to -0.2..1.2 for contrast, so the blend given to Mix can fall
    // outside 0..1.
    const Rgb c = Mix(dark, light, layers * 1.4 - 0.2);
    return grit > 0.93 ? Shade(c, 1.25) : Shade(c, 0.96 + 0.08 * grit);
}

Rgb Paper(int x, int y, Rgb base, std::uint32_t seed) {
    const double blotch = FractalNoise(x * 0.015, y * 0.015, seed, 4);
    const double grain = ValueNoise(x * 0.6, y * 0.6, seed + 2);
    return Shade(base, 0.86 + 0.14 * blotch + 0.05 * grain);
}

}  // namespace kelvaro::assetgen::material
