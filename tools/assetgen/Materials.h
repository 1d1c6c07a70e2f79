#pragma once

#include <cstdint>

#include "tools/assetgen/Colour.h"

// Procedural surface colours, each a function of the pixel position and a
// seed, for the boards, the backgrounds and the dialog.
namespace kelvaro::assetgen::material {

// Long grain running across (x), with growth rings and fine streaks.
Rgb Wood(int x, int y, Rgb light, Rgb dark, std::uint32_t seed);

// Fine fibres on a base colour.
Rgb Felt(int x, int y, Rgb base, std::uint32_t seed);

// A polished stone with meandering veins.
Rgb Marble(int x, int y, Rgb base, Rgb vein, std::uint32_t seed);

// Cloudy, layered stone with a few lighter flecks.
Rgb Stone(int x, int y, Rgb light, Rgb dark, std::uint32_t seed);

// Paper with soft blotches and a faint grain.
Rgb Paper(int x, int y, Rgb base, std::uint32_t seed);

}  // namespace kelvaro::assetgen::material
