/*
 * Paints six full-screen background scenes with cairo; PaintScene picks one by index. Each scene
 * paints back to front over the whole canvas: a sky gradient, then lights, then bands of land.
 * Each later band sits lower and covers the foot of the one before. Scattered details come from a
 * Random with a fixed seed per scene, drawn in a fixed order, so every run gives the same picture.
 * Adding or removing one draw changes everything drawn after it from the same generator.
 */
#include "tools/assetgen/Scenes.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Noise.h"

namespace kelvaro::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
// The canvas size in pixels, held as doubles for the geometry below.
constexpr double kW = layout::kScreenWidth;
constexpr double kH = layout::kScreenHeight;

// A vertical gradient over the whole canvas through (offset, colour) stops.
void Sky(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops) {
    PatternPtr sky(cairo_pattern_create_linear(0, 0, 0, kH));
    for (const auto& [offset, colour] : stops) AddColourStop(sky.get(), offset, colour);
    cairo_set_source(cr, sky.get());
    // cairo_paint covers the whole clip region, so the sky fills the canvas whatever the current
    // path is.
    cairo_paint(cr);
}

// A soft round light fading from the colour to nothing.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb colour, double strength) {
    PatternPtr glow(cairo_pattern_create_radial(x, y, 0, x, y, radius));
    AddColourStop(glow.get(), 0, colour, strength);
    // Cairo gradients pad past their last stop by default, so beyond the radius the glow stays
    // fully transparent.
    AddColourStop(glow.get(), 1, colour, 0);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha = 1.0) {
    // Clearing the path stops a leftover current point from being joined to this circle.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

// Scattered dots, such as stars or snowflakes, across the canvas between
// two heights. Every random draw is its own statement: the order of
// evaluation of a call's arguments is unspecified, and the pictures must
// come out the same whichever compiler built the generator.
void Specks(cairo_t* cr, Random& random, int count, double top, double bottom, double minRadius,
            double maxRadius, Rgb colour, double minAlpha, double maxAlpha) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, kW);
        const double y = random.Range(top, bottom);
        const double radius = random.Range(minRadius, maxRadius);
        const double alpha = random.Range(minAlpha, maxAlpha);
        Disc(cr, x, y, radius, colour, alpha);
    }
}

// Fills the land below a skyline given by height(x), shaded from the top
// colour at topY to the bottom colour at the foot of the canvas.
void Land(cairo_t* cr, const std::function<double(double)>& height, double topY, Rgb top,
          Rgb bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    // The skyline is sampled every 4 pixels from x = 0. The outline goes from the bottom-left
    // corner up to the skyline, along it, and down to the bottom-right corner.
    for (int x = 0; x <= kW; x += 4) cairo_line_to(cr, x, height(x));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    // The gradient starts at topY. Any land that rises above topY pads with the top colour.
    PatternPtr shade(cairo_pattern_create_linear(0, topY, 0, kH));
    AddColourStop(shade.get(), 0, top);
    AddColourStop(shade.get(), 1, bottom);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

// Rough mountains: a noisy skyline round baseY.
void Ridge(cairo_t* cr, double baseY, double height, double wavelength, std::uint32_t seed, Rgb top,
           Rgb bottom) {
    const auto skyline = [=](double x) {
        // Noise minus 0.5, doubled, lies in -1..1, so the skyline never rises above baseY -
        // height, the value passed as topY. Along x, one noise cell spans wavelength pixels,
        // sampled on the fixed row 0.5.
        return baseY - height * (FractalNoise(x / wavelength, 0.5, seed, 4) - 0.5) * 2;
    };
    Land(cr, skyline, baseY - height, top, bottom);
}

// Smooth rolling land: a sum of two waves round baseY.
void Hill(cairo_t* cr, double baseY, double amplitude, double phase, Rgb top, Rgb bottom) {
    const auto skyline = [=](double x) {
        // The second wave has 0.4 of the amplitude, so the skyline stays within 1.4 × amplitude of
        // baseY. Peaks above baseY - amplitude take the padded top colour.
        return baseY + amplitude * std::sin(x * 0.011 + phase) +
               amplitude * 0.4 * std::sin(x * 0.027 + phase * 2.3);
    };
    Land(cr, skyline, baseY - amplitude, top, bottom);
}

void Dusk(cairo_t* cr) {
    Sky(cr, {{0.0, {36, 26, 78}},
             {0.4, {148, 72, 120}},
             {0.62, {250, 146, 92}},
             {0.75, {255, 206, 128}}});
    // The sun is drawn before the ridges so that they can cover its lower part.
    Glow(cr, 250, 330, 260, Rgb{255, 220, 150}, 0.7);
    Disc(cr, 250, 330, 34, Rgb{255, 236, 190});
    Random random(7);
    Specks(cr, random, 60, 0, 150, 0.5, 1.3, Rgb{255, 240, 230}, 0.3, 0.8);
    // The four ridges are drawn back to front, each lower, less tall, shorter in wavelength and
    // darker than the last. Each has its own seed, so no two skylines match.
    Ridge(cr, 300, 70, 160, 201, Rgb{168, 96, 140}, Rgb{120, 70, 120});
    Ridge(cr, 350, 60, 120, 202, Rgb{110, 62, 112}, Rgb{78, 44, 96});
    Ridge(cr, 400, 50, 90, 203, Rgb{68, 38, 84}, Rgb{46, 26, 64});
    Ridge(cr, 450, 36, 70, 204, Rgb{34, 20, 50}, Rgb{22, 12, 34});
}

void NightSea(cairo_t* cr) {
    Sky(cr, {{0.0, {6, 10, 34}}, {0.55, {26, 44, 96}}, {0.7, {52, 72, 124}}});
    Random random(11);
    // Both star passes, and the glitter and ripples after them, draw from one generator. Each pass
    // continues the sequence where the previous one stopped.
    Specks(cr, random, 234, 0, 330, 0.4, 1.0, Rgb{236, 240, 255}, 0.35, 1.0);
    Specks(cr, random, 26, 0, 330, 1.2, 1.9, Rgb{236, 240, 255}, 0.5, 1.0);
    Glow(cr, 470, 120, 120, Rgb{200, 214, 255}, 0.45);
    Disc(cr, 470, 120, 30, Rgb{244, 242, 226});
    Disc(cr, 480, 112, 6, Rgb{214, 210, 190}, 0.6);
    Disc(cr, 462, 130, 4, Rgb{214, 210, 190}, 0.6);
    // Sea from the horizon down, with the moon's path glittering on it.
    cairo_rectangle(cr, 0, 336, kW, kH - 336);
    PatternPtr sea(cairo_pattern_create_linear(0, 336, 0, kH));
    AddColourStop(sea.get(), 0, Rgb{34, 56, 108});
    AddColourStop(sea.get(), 1, Rgb{8, 16, 42});
    cairo_set_source(cr, sea.get());
    cairo_fill(cr);
    // The glitter's spread grows with depth below the horizon, from 11 at y = 338 to 60 at y =
    // 436, so the moon's path widens towards the viewer.
    for (int i = 0; i < 140; ++i) {
        const double y = random.Range(338, kH);
        const double spread = 10 + (y - 336) * 0.5;
        const double x = 470 + random.Range(-spread, spread);
        const double len = random.Range(6, 22);
        cairo_rectangle(cr, x - len / 2, y, len, 1.2);
        // There is only one random draw among this call's arguments, so argument evaluation order
        // cannot change the result.
        SetColour(cr, Rgb{230, 234, 250}, random.Range(0.2, 0.7));
        cairo_fill(cr);
    }
    for (int i = 0; i < 120; ++i) {
        const double y = random.Range(340, kH);
        const double x = random.Range(0, kW);
        const double len = random.Range(8, 30);
        cairo_rectangle(cr, x, y, len, 1);
        SetColour(cr, Rgb{120, 150, 210}, 0.25);
        cairo_fill(cr);
    }
}

void Tree(cairo_t* cr, double x, double groundY, double height, Rgb leaves, Random& random) {
    // The trunk is 0.08 of the height wide and rises 0.55 of it from the ground. The seven crown
    // blobs are centred between 0.55 and 0.9 of the height up.
    cairo_rectangle(cr, x - height * 0.04, groundY - height * 0.55, height * 0.08, height * 0.55);
    SetColour(cr, Rgb{70, 44, 30});
    cairo_fill(cr);
    // Each blob makes four draws from the shared generator, so every tree uses 28 draws.
    for (int blob = 0; blob < 7; ++blob) {
        const double bx = x + random.Range(-0.22, 0.22) * height;
        const double by = groundY - height * random.Range(0.55, 0.9);
        const Rgb shade = Shade(leaves, random.Range(0.8, 1.15));
        Disc(cr, bx, by, height * random.Range(0.14, 0.22), shade);
    }
}

void AutumnWood(cairo_t* cr) {
    Sky(cr, {{0.0, {246, 214, 160}}, {0.5, {240, 172, 110}}, {1.0, {200, 120, 70}}});
    Glow(cr, 120, 80, 200, Rgb{255, 240, 200}, 0.6);
    Hill(cr, 300, 20, 0.5, Rgb{196, 128, 84}, Rgb{170, 100, 64});
    Random random(19);
    const Rgb foliage[] = {
        {214, 92, 40}, {230, 150, 50}, {176, 50, 36}, {200, 120, 40}, {150, 110, 40}};
    // The three rows are drawn back to front, with ground at 320, 380 and 440. They hold 12, 10
    // and 8 trees with nominal heights of 110, 150 and 190, each varied by up to 15.
    for (int row = 0; row < 3; ++row) {
        const double ground = 320 + row * 60;
        for (int i = 0; i < 12 - row * 2; ++i) {
            const double x = random.Range(0, kW);
            const double height = 110 + row * 40 + random.Range(-15, 15);
            const Rgb leaves = foliage[random.Next() % 5];
            Tree(cr, x, ground, height, leaves, random);
        }
        // A low hill 8 pixels below each row's ground covers that row's trunk feet before the
        // next, nearer row is drawn.
        Hill(cr, ground + 8, 6, row * 1.7, Rgb{150, 92, 52}, Rgb{110, 64, 36});
    }
    // Leaves drifting down.
    for (int i = 0; i < 90; ++i) {
        SavedState state(cr);
        const double x = random.Range(0, kW);
        const double y = random.Range(0, kH);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, random.Range(0, kPi));
        // Scaling the unit circle by 4 and 2 makes an 8 by 4 ellipse, turned by a random angle of
        // up to π.
        cairo_scale(cr, 4.0, 2.0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        SetColour(cr, foliage[random.Next() % 5], 0.9);
        cairo_fill(cr);
    }
}

void Desert(cairo_t* cr) {
    Sky(cr, {{0.0, {96, 156, 220}}, {0.55, {196, 220, 236}}, {0.7, {250, 232, 196}}});
    Glow(cr, 140, 70, 160, Rgb{255, 250, 220}, 0.8);
    Disc(cr, 140, 70, 26, Rgb{255, 252, 236});
    Ridge(cr, 320, 24, 200, 301, Rgb{222, 170, 120}, Rgb{206, 150, 104});
    Hill(cr, 350, 16, 1.2, Rgb{240, 196, 132}, Rgb{214, 160, 100});
    Hill(cr, 396, 18, 3.9, Rgb{232, 180, 112}, Rgb{196, 136, 80});
    Hill(cr, 442, 14, 5.1, Rgb{244, 200, 130}, Rgb{210, 150, 86});
    // Wind ripples on the nearest dune.
    Random random(23);
    for (int i = 0; i < 70; ++i) {
        const double x = random.Range(0, kW);
        const double y = random.Range(420, kH);
        cairo_move_to(cr, x, y);
        // Each ripple is a gentle S-curve 26 pixels across, stroked on its own.
        cairo_curve_to(cr, x + 8, y - 2, x + 16, y + 2, x + 26, y);
        SetColour(cr, Rgb{180, 122, 70}, 0.35);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void Pine(cairo_t* cr, double x, double groundY, double height) {
    cairo_rectangle(cr, x - 2, groundY - height * 0.2, 4, height * 0.2);
    SetColour(cr, Rgb{70, 50, 40});
    cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        // With height 100, the tiers run from 100 to 45, 78 to 32 and 56 to 19 above the ground,
        // with half widths of 18, 25 and 32. Each lower tier is wider than the one above and
        // overlaps it.
        const double top = groundY - height * (1.0 - tier * 0.22);
        const double bottom = groundY - height * (0.45 - tier * 0.13);
        const double half = height * (0.18 + tier * 0.07);
        Polygon(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
        SetColour(cr, Rgb{30, 74, 62});
        cairo_fill(cr);
        // The snow cap is the top 45% of each tier, a triangle of the same shape as the tier.
        Polygon(cr, {{x, top},
                     {x + half * 0.45, top + (bottom - top) * 0.45},
                     {x - half * 0.45, top + (bottom - top) * 0.45}});
        SetColour(cr, Rgb{240, 246, 252});
        cairo_fill(cr);
    }
}

// Pines scattered along a slope a little below groundY.
void PineRow(cairo_t* cr, Random& random, int count, double groundY, double minHeight,
             double maxHeight) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, kW);
        // The ground is lowered by up to 20 below groundY, so the trees stand along a band rather
        // than on a single line.
        const double ground = groundY + random.Range(0, 20);
        const double height = random.Range(minHeight, maxHeight);
        Pine(cr, x, ground, height);
    }
}

void Winter(cairo_t* cr) {
    Sky(cr, {{0.0, {120, 156, 204}}, {0.6, {206, 222, 240}}, {1.0, {236, 242, 250}}});
    Ridge(cr, 290, 60, 140, 401, Rgb{196, 210, 232}, Rgb{170, 188, 216});
    Random random(29);
    Hill(cr, 340, 18, 0.4, Rgb{230, 238, 248}, Rgb{200, 214, 234});
    PineRow(cr, random, 14, 350, 50, 80);
    Hill(cr, 400, 16, 2.2, Rgb{244, 248, 254}, Rgb{206, 220, 238});
    PineRow(cr, random, 8, 420, 80, 120);
    Hill(cr, 452, 10, 4.1, Rgb{252, 253, 255}, Rgb{220, 230, 244});
    // The snow is drawn last, over the full canvas height, so flakes fall in front of everything
    // else.
    Specks(cr, random, 220, 0, kH, 0.8, 2.2, Rgb{255, 255, 255}, 0.5, 0.95);
}

// A fair-weather cloud: puffs heaped along a flat base, shaded underneath.
void Cloud(cairo_t* cr, double x, double y, double size, Random& random) {
    SavedState state(cr);
    // The clip ends 0.3 × size below y, which cuts the puffs' lower parts off flat and gives the
    // cloud its base.
    cairo_rectangle(cr, x - 3 * size, y - 3 * size, 6 * size, 3.3 * size);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int puff = 0; puff < 7; ++puff) {
        // offset runs from -1 to 1 across the seven puffs. Their centres rise along a parabola to
        // 0.5 × size above y in the middle, and their radius factor falls from 1.2 in the middle
        // to 0.8 at the ends.
        const double offset = (puff - 3) / 3.0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + offset * 1.7 * size, y - (1 - offset * offset) * 0.5 * size,
                  size * random.Range(0.5, 0.75) * (1.2 - 0.4 * offset * offset), 0, 2 * kPi);
    }
    // The gradient runs from white above the cloud to a cooler tone at its base, shading the
    // underside.
    PatternPtr shade(cairo_pattern_create_linear(0, y - 1.6 * size, 0, y + 0.3 * size));
    AddColourStop(shade.get(), 0, Rgb{255, 255, 255});
    AddColourStop(shade.get(), 1, Rgb{210, 222, 236});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

void Meadow(cairo_t* cr) {
    Sky(cr, {{0.0, {70, 140, 214}}, {0.6, {166, 206, 240}}, {0.75, {210, 232, 246}}});
    Glow(cr, 470, 40, 180, Rgb{255, 250, 220}, 0.7);
    Random random(31);
    for (int i = 0; i < 7; ++i) {
        // Each cloud makes three draws here and seven more inside Cloud, one per puff.
        const double x = random.Range(20, 470);
        const double y = random.Range(50, 230);
        const double size = random.Range(16, 28);
        Cloud(cr, x, y, size, random);
    }
    Hill(cr, 300, 22, 0.9, Rgb{120, 176, 96}, Rgb{96, 150, 78});
    // A line of copses along the middle hill.
    for (int i = 0; i < 9; ++i) {
        // Nine copses stand about 75 apart, each shifted by up to 20, on ground at y = 352. The
        // hill at 350 drawn next covers their feet.
        const double x = 20 + i * 75 + random.Range(-20, 20);
        const double height = random.Range(50, 75);
        Tree(cr, x, 352, height, Rgb{60, 124, 56}, random);
    }
    Hill(cr, 350, 20, 2.6, Rgb{104, 170, 74}, Rgb{72, 136, 56});
    Hill(cr, 410, 18, 4.4, Rgb{88, 160, 64}, Rgb{58, 122, 46});
    const Rgb petals[] = {{255, 255, 255}, {255, 214, 60}, {240, 120, 160}, {190, 140, 230}};
    for (int i = 0; i < 260; ++i) {
        const double y = random.Range(330, kH);
        const double x = random.Range(0, kW);
        const Rgb petal = petals[random.Next() % 4];
        // Flower radius grows with depth, from 0.8 at y = 330 to 1.8 at y = 420, so nearer flowers
        // look larger.
        Disc(cr, x, y, 0.8 + (y - 330) / 90.0, petal, 0.9);
    }
}

}  // namespace

void PaintScene(cairo_t* cr, int index) {
    // Any index outside 0..4, negative values included, paints the meadow.
    switch (index) {
        case 0:
            Dusk(cr);
            break;
        case 1:
            NightSea(cr);
            break;
        case 2:
            AutumnWood(cr);
            break;
        case 3:
            Desert(cr);
            break;
        case 4:
            Winter(cr);
            break;
        default:
            Meadow(cr);
            break;
    }
}

}  // namespace kelvaro::assetgen
