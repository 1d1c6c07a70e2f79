/*
 * Draws the piece pictures of four sets with cairo; each set has its own function, and DrawPiece
 * picks one. Describe turns a piece number into a Face: 0 is the back, and every other number
 * splits into a rank and a side. Each set draws back to front on the same canvas: a darker edge or
 * rim, the lit face, a border, then either a back pattern or the rank's emblem and numeral. Cairo
 * fills consume the current path, so any shape that is filled and then outlined is rebuilt or
 * copied between the two steps.
 */
#include "tools/assetgen/Pieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Emblems.h"
#include "tools/assetgen/Noise.h"

namespace kelvaro::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
// The near-black used for every outline, always drawn at 0.9 alpha.
constexpr Rgb kOutline{24, 18, 14};

// What a piece picture shows: its back, or the rank of one side's piece.
struct Face {
    // The defaults describe a piece face down, which is what Describe returns for number 0.
    bool down = true;
    int rank = 0;           // 1 (General) .. 7 (Soldier)
    bool plusSide = false;  // numbers 8..14
};

// Numbers 1 to kRanks give ranks 1 to kRanks on one side. Higher numbers wrap round, so kRanks + 1
// is rank 1 on the plus side. Numbers are not range-checked here.
Face Describe(int number) {
    if (number == 0) return {};
    return {false, (number - 1) % kRanks + 1, number > kRanks};
}

// Fills the current path with a colour and strokes it with the outline.
void FillOutlined(cairo_t* cr, Rgb fill, double outlineWidth) {
    SetColour(cr, fill);
    // fill_preserve keeps the path, so the stroke outlines exactly the filled shape and then
    // clears it.
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
}

// Fills the current path with a gradient from light (top left) to dark.
void FillLit(cairo_t* cr, Rgb light, Rgb dark, double x0, double y0, double x1, double y1) {
    PatternPtr gradient(cairo_pattern_create_linear(x0, y0, x1, y1));
    AddColourStop(gradient.get(), 0, light);
    AddColourStop(gradient.get(), 1, dark);
    // The context holds its own reference to the pattern once it is set as the source, so the fill
    // can use it.
    cairo_set_source(cr, gradient.get());
    cairo_fill(cr);
}

// Fills the current path with a texture made for the piece canvas.
void FillTexture(cairo_t* cr, const std::function<Rgb(int x, int y)>& colour) {
    // The texture matches the 40 x 45 piece canvas and is placed at the origin. Texture pixel (x,
    // y) therefore lands on canvas pixel (x, y), and the colour function works in canvas
    // coordinates.
    SurfacePtr texture = MakeTexture(40, 45, colour);
    cairo_set_source_surface(cr, texture.get(), 0, 0);
    cairo_fill(cr);
}

// The emblem in one colour over a copy of itself moved by (dx, dy) in a
// second colour: a drop shadow, or with a light second colour, an engraving.
void EmblemWithEcho(cairo_t* cr, int rank, double cx, double cy, double size, Rgb top, Rgb echo,
                    double dx, double dy) {
    // Clearing the path stops the echo from joining earlier drawing. The echo is filled first, so
    // the top copy covers all of it except the offset edge.
    cairo_new_path(cr);
    PlaceEmblem(cr, rank, cx + dx, cy + dy, size);
    SetColour(cr, echo, 0.85);
    cairo_fill(cr);
    PlaceEmblem(cr, rank, cx, cy, size);
    SetColour(cr, top);
    cairo_fill(cr);
}

void Numeral(cairo_t* cr, int rank, double cx, double cy, double size, Rgb colour, Rgb shadow) {
    SelectFont(cr, Font::SansBold, size);
    DrawLabel(cr, std::to_string(rank), cx, cy, colour, shadow);
}

// ---- Set 0: lacquered discs ------------------------------------------------

constexpr double kDiscX = 20.0;
constexpr double kDiscY = 20.5;
constexpr double kDiscR = 17.5;
constexpr double kDiscDepth = 3.0;

Rgb WalnutGrain(int x, int y) {
    const double n = FractalNoise(x * 0.08, y * 0.5, 11, 3);
    const double grain = 0.5 + 0.5 * std::sin((x + n * 18.0) * 0.9);
    return Mix(Rgb{40, 22, 12}, Rgb{78, 46, 24}, grain * 0.7 + n * 0.3);
}

void LacquerDisc(cairo_t* cr, int number) {
    const Face face = Describe(number);
    const Rgb body = face.down       ? Rgb{84, 52, 30}
                     : face.plusSide ? Rgb{40, 38, 46}
                                     : Rgb{172, 26, 34};
    const Rgb inlay = face.down       ? Rgb{250, 214, 130}
                      : face.plusSide ? Rgb{214, 220, 232}
                                      : Rgb{236, 190, 84};

    // The disc's edge, seen below its face.
    cairo_arc(cr, kDiscX, kDiscY + kDiscDepth, kDiscR, 0, 2 * kPi);
    // The edge disc sits kDiscDepth, or 3 pixels, lower and is drawn first, so the face covers it
    // except for a crescent at the bottom.
    FillOutlined(cr, Shade(body, 0.5), 1.2);

    cairo_arc(cr, kDiscX, kDiscY, kDiscR, 0, 2 * kPi);
    if (face.down) {
        FillTexture(cr, WalnutGrain);
    } else {
        // The radial gloss runs from a small spot up and left of centre out to the rim. It is
        // brightest at that spot, passes through body at 0.45, and is darkest at the edge.
        PatternPtr gloss(
            cairo_pattern_create_radial(kDiscX - 6, kDiscY - 7, 1, kDiscX, kDiscY, kDiscR));
        AddColourStop(gloss.get(), 0, Shade(body, 1.9));
        AddColourStop(gloss.get(), 0.45, body);
        AddColourStop(gloss.get(), 1, Shade(body, 0.7));
        cairo_set_source(cr, gloss.get());
        cairo_fill(cr);
    }
    // The fill consumed the arc, so the circle is added again to draw its outline.
    cairo_arc(cr, kDiscX, kDiscY, kDiscR, 0, 2 * kPi);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // Inlaid ring, open at the bottom where the rank stands.
    cairo_new_path(cr);
    // With y pointing down, cairo angles grow clockwise on screen, so π/2 points straight down.
    // The face-up arc starts 0.5 radians past that point and ends 0.5 short of it a full turn
    // later, leaving a one-radian gap at the bottom for the numeral.
    if (face.down)
        cairo_arc(cr, kDiscX, kDiscY, kDiscR - 2.6, 0, 2 * kPi);
    else
        cairo_arc(cr, kDiscX, kDiscY, kDiscR - 2.6, kPi / 2 + 0.5, kPi / 2 - 0.5 + 2 * kPi);
    SetColour(cr, inlay);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);

    if (face.down) {
        // A carved rosette of eight petals.
        for (int petal = 0; petal < 8; ++petal) {
            SavedState state(cr);
            cairo_translate(cr, kDiscX, kDiscY);
            cairo_rotate(cr, petal * kPi / 4);
            // Scaled 2.9 across and 6.4 down, the unit circle at (0, -1.05) becomes an ellipse 5.8
            // wide and 12.8 long. It reaches from 0.32 to 13.12 from the centre, inside the inlay
            // ring at radius 14.9.
            cairo_scale(cr, 2.9, 6.4);
            // Cairo stores path points in device space, so each petal keeps its rotation and scale
            // after the transform is undone. The new sub-path stops each petal from being joined
            // to the previous one by a line, and all eight are filled together below.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -1.05, 1.0, 0, 2 * kPi);
        }
        SetColour(cr, inlay);
        cairo_fill(cr);
        // The boss of radius 2.6 covers the petals' inner tips, which start 0.32 from the centre.
        cairo_arc(cr, kDiscX, kDiscY, 2.6, 0, 2 * kPi);
        SetColour(cr, Shade(body, 0.6));
        cairo_fill(cr);
        return;
    }
    // The emblem sits 3.5 above the centre and the numeral 11 below it, in the gap left in the
    // ring.
    EmblemWithEcho(cr, face.rank, kDiscX, kDiscY - 3.5, 17, inlay, Shade(body, 0.35), 0.8, 0.9);
    Numeral(cr, face.rank, kDiscX, kDiscY + 11.0, 10, inlay, Shade(body, 0.35));
}

// ---- Set 1: porcelain tiles ------------------------------------------------

constexpr double kTileX = 3.0;
constexpr double kTileY = 2.0;
constexpr double kTileW = 34.0;
constexpr double kTileH = 36.0;
constexpr double kTileDepth = 5.0;
constexpr double kTileRadius = 6.0;

void PorcelainBackPattern(cairo_t* cr, Rgb ink) {
    // A cobalt field with a white lattice of diamonds and a dot in each: dark
    // and light together, so the back reads on light and dark boards alike.
    SavedState state(cr);
    // Everything up to the return is clipped to this rounded rectangle, inset 3.5 from the tile
    // face. The lattice lines can therefore overrun it freely.
    RoundedRect(cr, kTileX + 3.5, kTileY + 3.5, kTileW - 7, kTileH - 7, 3.5);
    cairo_clip(cr);
    SetColour(cr, ink);
    cairo_paint(cr);
    const Rgb glaze{240, 244, 252};
    SetColour(cr, glaze);
    cairo_set_line_width(cr, 1.3);
    // The lines run at 45 degrees, 48 across for every 48 down, with starting points 7 apart. i
    // from -6 to 6 centres them from x = -22 to x = 62, which covers the whole clip.
    for (int i = -6; i <= 6; ++i) {
        const double x = 20 + i * 7.0;
        cairo_move_to(cr, x - 24, -4);
        cairo_line_to(cr, x + 24, 44);
        cairo_move_to(cr, x + 24, -4);
        cairo_line_to(cr, x - 24, 44);
    }
    cairo_stroke(cr);
    for (int row = -1; row < 8; ++row) {
        for (int col = -1; col < 8; ++col) {
            // Dot rows are 3.5 apart, and alternate rows shift by half the 7-pixel spacing. With
            // these offsets each dot falls at a diamond's centre rather than on a crossing. For
            // row -1, row % 2 is -1, which still gives the half shift. The dots keep the glaze
            // colour set above.
            cairo_arc(cr, 20 + (col - 3) * 7.0 + (row % 2) * 3.5, 20 + (row - 3) * 3.5, 1.1, 0,
                      2 * kPi);
            cairo_fill(cr);
        }
    }
}

void PorcelainTile(cairo_t* cr, int number) {
    const Face face = Describe(number);
    const Rgb ink = face.down       ? Rgb{22, 48, 128}
                    : face.plusSide ? Rgb{26, 62, 168}
                                    : Rgb{204, 48, 30};

    // The tile's lower edge is drawn first, kTileDepth below the face, and shows as a 5-pixel band
    // beneath it.
    RoundedRect(cr, kTileX, kTileY + kTileDepth, kTileW, kTileH, kTileRadius);
    FillOutlined(cr, Rgb{186, 182, 170}, 1.2);
    RoundedRect(cr, kTileX, kTileY, kTileW, kTileH, kTileRadius);
    // FillLit's fill consumes the path, so a copy is kept to stroke the same outline afterwards.
    // The copy is freed once it has been appended.
    cairo_path_t* facePath = cairo_copy_path(cr);
    // Both ends have x = 0, so the gradient runs straight down the face, from its top edge to its
    // bottom edge.
    FillLit(cr, Rgb{255, 254, 250}, Rgb{222, 220, 210}, 0, kTileY, 0, kTileY + kTileH);
    cairo_append_path(cr, facePath);
    cairo_path_destroy(facePath);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // A painted border inside the glaze.
    RoundedRect(cr, kTileX + 2.2, kTileY + 2.2, kTileW - 4.4, kTileH - 4.4, 4.5);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    if (face.down) {
        PorcelainBackPattern(cr, ink);
        return;
    }
    const Rgb wash = Mix(ink, Rgb{255, 255, 255}, 0.65);
    // The emblem sits a little right of and below the tile's centre, leaving the top-left corner
    // for the numeral.
    EmblemWithEcho(cr, face.rank, 21, 22.5, 20, ink, wash, 0.9, 0.9);
    // A card-like index in the corner.
    Numeral(cr, face.rank, 9.5, 10.0, 10, ink, wash);
}

// ---- Set 2: bevelled gem octagons ------------------------------------------

void OctagonPath(cairo_t* cr, double inset) {
    // With inset 0 the octagon spans (2, 2) to (38, 42) with corner cuts of 10. With inset 3.5 it
    // spans (5.5, 5.5) to (34.5, 38.5) with cuts of 10 - 1.435 = 8.565.
    const double l = 2 + inset, r = 38 - inset, t = 2 + inset, b = 42 - inset;
    const double c = 10 - inset * 0.41;
    Polygon(cr, {{l + c, t},
                 {r - c, t},
                 {r, t + c},
                 {r, b - c},
                 {r - c, b},
                 {l + c, b},
                 {l, b - c},
                 {l, t + c}});
}

Rgb AmberStone(int x, int y) {
    const double n = FractalNoise(x * 0.15, y * 0.15, 23, 4);
    // n is stretched from 0..1 to -0.15..1.15 for contrast before the blend.
    return Mix(Rgb{196, 104, 18}, Rgb{252, 190, 70}, n * 1.3 - 0.15);
}

Rgb LapisStone(int x, int y) {
    const double n = FractalNoise(x * 0.18, y * 0.18, 37, 4);
    const double fleck = ValueNoise(x * 0.9, y * 0.9, 41);
    // Wherever the fine noise is above 0.92, a gold fleck replaces the blue blend.
    if (fleck > 0.92) return Rgb{226, 190, 96};
    return Mix(Rgb{22, 40, 120}, Rgb{60, 96, 196}, n * 1.3 - 0.15);
}

Rgb Granite(int x, int y) {
    const double n = FractalNoise(x * 0.2, y * 0.2, 53, 3);
    const double speck = ValueNoise(x * 1.3, y * 1.3, 59);
    const Rgb base = Mix(Rgb{44, 46, 54}, Rgb{92, 94, 104}, n);
    // The highest fine-noise values give dark specks and the lowest give light ones. Everything
    // between keeps the base.
    if (speck > 0.82) return Shade(base, 0.55);
    if (speck < 0.12) return Shade(base, 1.25);
    return base;
}

void GemOctagon(cairo_t* cr, int number) {
    const Face face = Describe(number);
    // Each function name decays to a function pointer, which FillTexture accepts through its
    // std::function parameter.
    const auto stone = face.down ? Granite : face.plusSide ? LapisStone : AmberStone;
    const Rgb deep = face.down       ? Rgb{20, 20, 26}
                     : face.plusSide ? Rgb{14, 22, 70}
                                     : Rgb{110, 52, 8};

    // Outer bevel: the stone, darkened towards the bottom right.
    OctagonPath(cr, 0);
    // The texture fill consumes the octagon, so it is rebuilt to lay the bevel shading over the
    // stone.
    FillTexture(cr, stone);
    OctagonPath(cr, 0);
    // The gradient runs across the octagon's bounding box, from white at 0.35 alpha at the top
    // left to black at 0.5 alpha at the bottom right. This shades the stone as if lit from the top
    // left.
    PatternPtr bevel(cairo_pattern_create_linear(2, 2, 38, 42));
    AddColourStop(bevel.get(), 0, Rgb{255, 255, 255}, 0.35);
    AddColourStop(bevel.get(), 0.5, Rgb{0, 0, 0}, 0.1);
    AddColourStop(bevel.get(), 1, Rgb{0, 0, 0}, 0.5);
    cairo_set_source(cr, bevel.get());
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // The polished table facet.
    OctagonPath(cr, 3.5);
    // Redrawing the stone inside the 3.5 inset hides the shading there. Only the outer band keeps
    // it, and that band reads as the bevel.
    FillTexture(cr, stone);
    OctagonPath(cr, 3.5);
    SetColour(cr, Shade(deep, 0.8), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    const Rgb light = Rgb{255, 244, 220};
    if (face.down) {
        // An inlaid eight-pointed star, bright on the dark stone.
        for (int layer = 0; layer < 2; ++layer) {
            // Layer 0 is a dark copy moved 0.9 down and right to act as a shadow. Layer 1 is the
            // bright star drawn over it.
            const double shift = layer == 0 ? 0.9 : 0.0;
            cairo_new_path(cr);
            for (int i = 0; i < 16; ++i) {
                // There are sixteen vertices, π/8 apart, starting straight up and alternating
                // between radius 15.5 and radius 7.5, which makes eight points. After new_path,
                // the first line_to acts as a move_to.
                const double a = i * kPi / 8 - kPi / 2;
                const double radius = i % 2 == 0 ? 15.5 : 7.5;
                cairo_line_to(cr, 20 + shift + radius * std::cos(a),
                              22 + shift + radius * std::sin(a));
            }
            cairo_close_path(cr);
            SetColour(cr, layer == 0 ? deep : light);
            cairo_fill(cr);
        }
        return;
    }
    // The plus side engraves in gold over a dark echo. The other side engraves in a dark tone over
    // a light echo.
    const Rgb engraving = face.plusSide ? Rgb{232, 196, 100} : Shade(deep, 0.9);
    const Rgb echo = face.plusSide ? deep : light;
    EmblemWithEcho(cr, face.rank, 20, 16.0, 16, engraving, echo, 0.8, 0.8);
    Numeral(cr, face.rank, 20, 32.5, 11, engraving, echo);
}

// ---- Set 3: milled coins ---------------------------------------------------

constexpr double kCoinX = 20.0;
constexpr double kCoinY = 22.0;
constexpr double kCoinR = 18.8;

struct Metal {
    Rgb light;
    Rgb dark;
};

void MilledRim(cairo_t* cr, const Metal& metal) {
    cairo_arc(cr, kCoinX, kCoinY, kCoinR, 0, 2 * kPi);
    // The fill consumes the rim circle, so a copy is kept for the outline drawn after the ticks.
    cairo_path_t* rim = cairo_copy_path(cr);
    FillLit(cr, metal.light, metal.dark, 6, 4, 34, 40);
    // Reeding: short dark ticks round the edge.
    SetColour(cr, metal.dark, 0.7);
    cairo_set_line_width(cr, 0.8);
    // The 56 ticks are 2π/56 radians apart. Each runs radially from 2.2 inside the rim out to the
    // rim, and all of them are stroked together.
    for (int tick = 0; tick < 56; ++tick) {
        const double a = tick * 2 * kPi / 56;
        cairo_move_to(cr, kCoinX + (kCoinR - 2.2) * std::cos(a),
                      kCoinY + (kCoinR - 2.2) * std::sin(a));
        cairo_line_to(cr, kCoinX + kCoinR * std::cos(a), kCoinY + kCoinR * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_append_path(cr, rim);
    cairo_path_destroy(rim);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The raised inner ring.
    cairo_arc(cr, kCoinX, kCoinY, kCoinR - 3.2, 0, 2 * kPi);
    SetColour(cr, metal.dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Coin(cairo_t* cr, int number) {
    const Face face = Describe(number);
    const Metal gold{{255, 232, 140}, {168, 116, 28}};
    const Metal silver{{250, 250, 255}, {118, 124, 140}};
    const Metal bronze{{236, 172, 104}, {104, 58, 26}};
    // This is a reference to one of the three local metals, all of which live until the function
    // returns.
    const Metal& metal = face.down ? bronze : face.plusSide ? silver : gold;
    MilledRim(cr, metal);

    const double field = kCoinR - 4.0;
    cairo_arc(cr, kCoinX, kCoinY, field, 0, 2 * kPi);
    if (face.down) {
        FillLit(cr, Shade(metal.dark, 0.7), Shade(metal.dark, 0.4), 8, 8, 32, 36);
        // A bright sunburst of rays round a raised boss.
        SetColour(cr, Rgb{255, 222, 150});
        cairo_set_line_width(cr, 2.4);
        // Sixteen rays, π/8 apart, start alternately 4.5 and 7.0 from the centre and end at 13.3,
        // which is 1.5 inside the field's edge. The boss of radius 4 sits just inside the shortest
        // rays.
        for (int ray = 0; ray < 16; ++ray) {
            const double a = ray * kPi / 8;
            const double inner = ray % 2 == 0 ? 4.5 : 7.0;
            cairo_move_to(cr, kCoinX + inner * std::cos(a), kCoinY + inner * std::sin(a));
            cairo_line_to(cr, kCoinX + (field - 1.5) * std::cos(a),
                          kCoinY + (field - 1.5) * std::sin(a));
        }
        cairo_stroke(cr);
        cairo_arc(cr, kCoinX, kCoinY, 4.0, 0, 2 * kPi);
        // The gradient spans the middle of the boss, from (17, 19) to (23, 25), so the boss is lit
        // from the top left.
        FillLit(cr, Rgb{255, 236, 190}, metal.light, 17, 19, 23, 25);
        return;
    }
    const Rgb enamel = face.plusSide ? Rgb{28, 64, 160} : Rgb{178, 28, 30};
    // The glaze's highlight sits 4 left of and 5 above the centre and fades out to the field's
    // edge.
    PatternPtr glaze(cairo_pattern_create_radial(kCoinX - 4, kCoinY - 5, 1, kCoinX, kCoinY, field));
    AddColourStop(glaze.get(), 0, Shade(enamel, 1.6));
    AddColourStop(glaze.get(), 1, Shade(enamel, 0.75));
    cairo_set_source(cr, glaze.get());
    cairo_fill(cr);
    EmblemWithEcho(cr, face.rank, kCoinX, kCoinY - 3.5, 15, metal.light, Shade(enamel, 0.4), 0.8,
                   0.9);
    Numeral(cr, face.rank, kCoinX, kCoinY + 9.0, 9, metal.light, Shade(enamel, 0.4));
}

}  // namespace

void DrawPiece(cairo_t* cr, int set, int number) {
    // Any set outside 0..2, negative values included, draws a coin.
    switch (set) {
        case 0:
            LacquerDisc(cr, number);
            break;
        case 1:
            PorcelainTile(cr, number);
            break;
        case 2:
            GemOctagon(cr, number);
            break;
        default:
            Coin(cr, number);
            break;
    }
}

}  // namespace kelvaro::assetgen
