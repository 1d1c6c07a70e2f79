/*
 * Builds the seven rank emblems as cairo path silhouettes inside the square from (-1, -1) to (1,
 * 1), adding sub-paths only and never filling. Outer parts are added with cairo_arc,
 * cairo_rectangle or clockwise point lists. Cut-outs go through Hole or are listed in the opposite
 * turning order, so a nonzero-winding fill leaves them empty. EmblemPath chooses the shape for a
 * rank. PlaceEmblem first moves and scales user space so the unit square becomes a size-pixel
 * square at (cx, cy); the caller fills the path afterwards.
 */
#include "tools/assetgen/Emblems.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/Canvas.h"

namespace kelvaro::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// cairo_new_sub_path keeps the arc from being joined to the current point by a stray line; a full
// turn from 0 to 2π winds clockwise on screen.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// The same circle traced from 0 down to -2π winds the other way, so under the winding rule it
// cancels an enclosing clockwise shape and leaves a hole.
void Hole(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x, y, r, 0, -2 * kPi);
}

void Crown(cairo_t* cr) {
    // Five-pointed crown top, traced clockwise; the band rectangle below starts at y 0.5, just
    // under its base at 0.45.
    Polygon(cr, {{-0.8, 0.45},
                 {-0.92, -0.4},
                 {-0.45, 0.05},
                 {0, -0.62},
                 {0.45, 0.05},
                 {0.92, -0.4},
                 {0.8, 0.45}});
    cairo_rectangle(cr, -0.84, 0.5, 1.68, 0.34);
    Circle(cr, -0.92, -0.5, 0.14);
    Circle(cr, 0, -0.74, 0.16);
    Circle(cr, 0.92, -0.5, 0.14);
    // Three jewels set into the band.
    for (const double x : {-0.45, 0.0, 0.45}) Hole(cr, x, 0.67, 0.09);
}

// The body and battlements are clockwise, and the door and window slit below turn the other way,
// so both are cut out of the body.
void Tower(cairo_t* cr) {
    Polygon(cr, {{-0.48, -0.35}, {0.48, -0.35}, {0.6, 0.88}, {-0.6, 0.88}});
    cairo_rectangle(cr, -0.72, -0.58, 1.44, 0.28);
    for (const double x : {-0.72, -0.15, 0.42}) cairo_rectangle(cr, x, -0.9, 0.3, 0.34);
    // Arched door.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.2, 0.86);
    cairo_line_to(cr, 0.2, 0.86);
    cairo_line_to(cr, 0.2, 0.45);
    // Sweeps from (0.2, 0.45) over the top through (0, 0.25) to (-0.2, 0.45); after the right side
    // this makes the door wind counter-clockwise.
    cairo_arc_negative(cr, 0, 0.45, 0.2, 0, -kPi);
    cairo_close_path(cr);
    // Window slit.
    Polygon(cr, {{-0.07, -0.16}, {-0.07, 0.12}, {0.07, 0.12}, {0.07, -0.16}});
}

void Sword(cairo_t* cr) {
    Polygon(cr, {{-0.12, 0.36}, {-0.12, -0.78}, {0, -1.0}, {0.12, -0.78}, {0.12, 0.36}});
    cairo_rectangle(cr, -0.36, 0.36, 0.72, 0.16);
    cairo_rectangle(cr, -0.08, 0.52, 0.16, 0.28);
    Circle(cr, 0, 0.88, 0.13);
}

// Each sword is rotated by ±0.7 rad and enlarged by 1.1 inside a SavedState, so the second sword
// starts from the untouched transform.
void CrossedSwords(cairo_t* cr) {
    for (const double angle : {-0.7, 0.7}) {
        SavedState state(cr);
        cairo_rotate(cr, angle);
        cairo_scale(cr, 1.1, 1.1);
        Sword(cr);
    }
}

// The shoe is the band between radii 0.86 and 0.46 around (0, 0.08), with a gap at the top: start
// ≈ -0.62 rad and end ≈ 3.76 rad leave 2 × 0.95 ≈ 1.9 rad open around -π/2.
void Horseshoe(cairo_t* cr) {
    constexpr double kOpen = 0.95;  // half the angle of the opening at the top
    const double start = -kPi / 2 + kOpen;
    const double end = 3 * kPi / 2 - kOpen;
    cairo_new_sub_path(cr);
    // The outer arc runs forward and the inner arc runs back, so the closed outline is one solid
    // band with no hole.
    cairo_arc(cr, 0, 0.08, 0.86, start, end);
    cairo_arc_negative(cr, 0, 0.08, 0.46, end, start);
    cairo_close_path(cr);
    // Nail holes along the shoe.
    for (const double a : {-0.15, 0.55, kPi - 0.55, kPi + 0.15})
        Hole(cr, 0.66 * std::cos(a), 0.08 + 0.66 * std::sin(a), 0.075);
}

void Pennant(cairo_t* cr) {
    cairo_rectangle(cr, -0.66, -0.82, 0.13, 1.62);
    Circle(cr, -0.595, -0.86, 0.13);
    cairo_rectangle(cr, -0.9, 0.8, 0.62, 0.14);
    // Swallow-tailed flag waving from the pole.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.53, -0.78);
    cairo_curve_to(cr, -0.15, -0.98, 0.3, -0.58, 0.9, -0.8);
    cairo_line_to(cr, 0.52, -0.4);
    cairo_line_to(cr, 0.9, 0.02);
    cairo_curve_to(cr, 0.3, 0.2, -0.15, -0.2, -0.53, 0.0);
    cairo_close_path(cr);
    // A round piercing in the flag.
    Hole(cr, 0.05, -0.42, 0.12);
}

// The barrel is rotated and shifted inside its own SavedState, so the wheel and balls are placed
// in the plain emblem space.
void Cannon(cairo_t* cr) {
    {
        SavedState state(cr);
        cairo_translate(cr, 0.1, -0.12);
        cairo_rotate(cr, -0.45);
        Polygon(cr, {{-0.62, -0.3},
                     {0.62, -0.2},
                     {0.62, -0.27},
                     {0.86, -0.27},
                     {0.86, 0.27},
                     {0.62, 0.27},
                     {0.62, 0.2},
                     {-0.62, 0.3}});
        Circle(cr, -0.62, 0.0, 0.3);
        Circle(cr, -0.96, 0.0, 0.14);
    }
    // Wheel: rim, spokes and hub.
    cairo_new_sub_path(cr);
    // The rim is an outer clockwise circle minus an inner reversed one. The two spoke rectangles
    // are clockwise and cross the hollow, so they fill again as a cross through the hub at (-0.28,
    // 0.5).
    cairo_arc(cr, -0.28, 0.5, 0.44, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, -0.28, 0.5, 0.27, 0, -2 * kPi);
    cairo_rectangle(cr, -0.34, 0.2, 0.12, 0.6);
    cairo_rectangle(cr, -0.58, 0.44, 0.6, 0.12);
    // Cannon balls stacked beside the wheel.
    Circle(cr, 0.42, 0.78, 0.18);
    Circle(cr, 0.8, 0.78, 0.18);
    Circle(cr, 0.61, 0.47, 0.18);
}

// The spear is rotated by 0.6 rad and the shield is not. Both wind the same way, so where they
// overlap the fill stays solid.
void ShieldAndSpear(cairo_t* cr) {
    {
        SavedState state(cr);
        cairo_rotate(cr, 0.6);
        cairo_rectangle(cr, -0.07, -0.7, 0.14, 1.72);
        Polygon(cr, {{0, -1.12}, {0.2, -0.84}, {0.1, -0.66}, {-0.1, -0.66}, {-0.2, -0.84}});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.62, -0.5);
    cairo_curve_to(cr, -0.2, -0.38, 0.2, -0.38, 0.62, -0.5);
    cairo_line_to(cr, 0.62, 0.08);
    cairo_curve_to(cr, 0.6, 0.48, 0.3, 0.72, 0.0, 0.9);
    cairo_curve_to(cr, -0.3, 0.72, -0.6, 0.48, -0.62, 0.08);
    cairo_close_path(cr);
}

}  // namespace

// Any rank outside 1..6, including 7, 0 or negative values, draws the shield and spear.
void EmblemPath(cairo_t* cr, int rank) {
    switch (rank) {
        case 1:
            Crown(cr);
            break;
        case 2:
            Tower(cr);
            break;
        case 3:
            CrossedSwords(cr);
            break;
        case 4:
            Horseshoe(cr);
            break;
        case 5:
            Pennant(cr);
            break;
        case 6:
            Cannon(cr);
            break;
        default:
            ShieldAndSpear(cr);
            break;
    }
}

// The emblem spans 2 units, so scaling by size/2 fits it: size 30 gives a scale of 15 and covers
// cx ± 15, cy ± 15. SavedState restores the caller's transform once the path is added.
void PlaceEmblem(cairo_t* cr, int rank, double cx, double cy, double size) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 2, size / 2);
    EmblemPath(cr, rank);
}

}  // namespace kelvaro::assetgen
