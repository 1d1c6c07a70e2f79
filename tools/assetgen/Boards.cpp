/*
 * Draws one of the board pictures onto a cairo context. StyleFor turns the index into a BoardStyle
 * of per-pixel texture functions and line settings. DrawBoardWith then paints that style in a
 * fixed order: frame, raised outer bevel, optional stitches, field, sunk inner bevel, grid,
 * ornaments and a dark outline. Each step builds its own path and ends by filling or stroking it,
 * which leaves the path empty for the next step.
 */
#include "tools/assetgen/Boards.h"

#include <functional>
#include <numbers>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Materials.h"

namespace kelvaro::assetgen {

namespace {

using layout::kBoardHeight;
using layout::kBoardWidth;
using layout::kCellHeight;
using layout::kCellWidth;
using layout::kCols;
using layout::kGridLeft;
using layout::kGridTop;
using layout::kRows;
using Texture = std::function<Rgb(int x, int y)>;

// Inset of the field from the outer edge. The inner bevel starts here and the stitches run at half
// of it, 5.5 pixels in.
constexpr double kFrame = 11.0;  // width of the frame round the field
// The right and bottom edges of the cell grid are derived from its left and top, so they always
// follow the layout's cell size and counts.
constexpr int kGridRight = kGridLeft + kCols * kCellWidth;
constexpr int kGridBottom = kGridTop + kRows * kCellHeight;

enum class Ornament { None, Dots, Diamonds, Crosses, Flourishes };

// Everything that tells one board from another. StyleFor fills these fields in declaration order,
// so a new field must be added to every case there.
struct BoardStyle {
    Texture frame;
    Texture field;
    Texture altField;  // second colour of a chequered field; empty for a plain one
    Rgb line;
    double lineWidth;
    bool engraved;  // a light line under each grid line
    // Colour of the engraved line. It is read only when engraved is true.
    Rgb engraveLight;
    Ornament ornament;
    bool stitched;  // a row of stitches along the frame
};

// Builds a texture the size of the whole board and paints it through the current path. It is
// placed at the origin, so texture pixel (x, y) lands on canvas pixel (x, y). Every call evaluates
// the texture for all kBoardWidth × kBoardHeight pixels, however small the path is, and cairo_fill
// then clears the path.
void FillTexture(cairo_t* cr, const Texture& texture) {
    SurfacePtr surface = MakeTexture(kBoardWidth, kBoardHeight, texture);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_fill(cr);
}

// Light falls from the top left: the frame's top and left faces are lit,
// the bottom and right ones shaded; the field looks sunk into it.
void Bevel(cairo_t* cr, double x0, double y0, double x1, double y1, double width, bool raised) {
    // Only one of these is nonzero for a given call, and only that one is used. A raised bevel
    // lights its top and left faces with white at 0.28 and darkens the other two with black at
    // 0.3. A sunk bevel darkens top and left with black at 0.3 and lights bottom and right with
    // white at 0.15.
    const double lit = raised ? 0.28 : 0.0;
    const double shaded = raised ? 0.0 : 0.3;
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    // The top and left faces are mitred trapezoids, width pixels deep, added to one path and
    // filled together in one colour.
    Polygon(cr, {{x0, y0}, {x1, y0}, {x1 - width, y0 + width}, {x0 + width, y0 + width}});
    Polygon(cr, {{x0, y0}, {x0 + width, y0 + width}, {x0 + width, y1 - width}, {x0, y1}});
    SetColour(cr, raised ? white : black, raised ? lit : shaded);
    cairo_fill(cr);
    // The bottom and right faces are added the same way and filled together in the opposite tone.
    Polygon(cr, {{x0, y1}, {x0 + width, y1 - width}, {x1 - width, y1 - width}, {x1, y1}});
    Polygon(cr, {{x1, y0}, {x1, y1}, {x1 - width, y1 - width}, {x1 - width, y0 + width}});
    SetColour(cr, raised ? black : white, raised ? 0.3 : 0.15);
    cairo_fill(cr);
}

void DrawField(cairo_t* cr, const BoardStyle& style) {
    // The field covers everything inside the frame in the base texture, including the margin
    // around the grid.
    cairo_rectangle(cr, kFrame, kFrame, kBoardWidth - 2 * kFrame, kBoardHeight - 2 * kFrame);
    FillTexture(cr, style.field);
    // A plain field ends here.
    if (!style.altField) return;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            // Cells whose row plus column is even keep the base texture. So cell (0, 0) is always
            // the base colour and cell (0, 1) the alternate one.
            if ((r + c) % 2 == 0) continue;
            cairo_rectangle(cr, kGridLeft + c * kCellWidth, kGridTop + r * kCellHeight, kCellWidth,
                            kCellHeight);
        }
    }
    // All alternate cells were added as one path, so a single texture fill paints them at once.
    FillTexture(cr, style.altField);
}

// Adds kCols + 1 vertical and kRows + 1 horizontal lines that span the grid edge to edge, each
// shifted by (dx, dy). The shift is used for the engraved highlight.
void GridPath(cairo_t* cr, double dx, double dy) {
    for (int c = 0; c <= kCols; ++c) {
        const double x = kGridLeft + c * kCellWidth + dx;
        cairo_move_to(cr, x, kGridTop + dy);
        cairo_line_to(cr, x, kGridBottom + dy);
    }
    for (int r = 0; r <= kRows; ++r) {
        const double y = kGridTop + r * kCellHeight + dy;
        cairo_move_to(cr, kGridLeft + dx, y);
        cairo_line_to(cr, kGridRight + dx, y);
    }
}

void DrawGrid(cairo_t* cr, const BoardStyle& style) {
    // Square caps extend each line half its width past its ends, so the lines meet fully at the
    // grid's corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_width(cr, style.lineWidth);
    // The highlight goes first, one pixel down and right. The dark line drawn over it then leaves
    // only a light edge on its lower right.
    if (style.engraved) {
        GridPath(cr, 1, 1);
        SetColour(cr, style.engraveLight, 0.7);
        cairo_stroke(cr);
    }
    GridPath(cr, 0, 0);
    SetColour(cr, style.line);
    cairo_stroke(cr);
    // A second, finer line round the whole grid.
    cairo_rectangle(cr, kGridLeft - 4, kGridTop - 4, kGridRight - kGridLeft + 8,
                    kGridBottom - kGridTop + 8);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, style.line, 0.8);
    cairo_stroke(cr);
}

void Diamond(cairo_t* cr, double x, double y, double r) {
    Polygon(cr, {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}});
}

// Marks only the interior crossings: the row and column loops start at 1 and stop before the last
// line, so no ornament sits on the grid's outer border. Every shape is added to one path, and the
// single fill at the end paints them all in the line colour.
void DrawOrnaments(cairo_t* cr, const BoardStyle& style) {
    SetColour(cr, style.line);
    cairo_set_line_width(cr, 1.2);
    for (int r = 1; r < kRows; ++r) {
        for (int c = 1; c < kCols; ++c) {
            const double x = kGridLeft + c * kCellWidth;
            const double y = kGridTop + r * kCellHeight;
            switch (style.ornament) {
                case Ornament::Dots:
                    // Without a new sub-path, cairo_arc would join this circle to the end of the
                    // previous shape with a straight segment.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 3.0, 0, 2 * std::numbers::pi);
                    break;
                case Ornament::Diamonds:
                    Diamond(cr, x, y, 4.0);
                    break;
                case Ornament::Crosses:
                    // Two overlapping bars, 10 by 2 and 2 by 10, centred on the crossing.
                    cairo_rectangle(cr, x - 5, y - 1, 10, 2);
                    cairo_rectangle(cr, x - 1, y - 5, 2, 10);
                    break;
                case Ornament::Flourishes:
                    // A diamond of radius 3, with four smaller ones 6 pixels away along the grid
                    // lines.
                    Diamond(cr, x, y, 3.0);
                    Diamond(cr, x - 6, y, 1.4);
                    Diamond(cr, x + 6, y, 1.4);
                    Diamond(cr, x, y - 6, 1.4);
                    Diamond(cr, x, y + 6, 1.4);
                    break;
                case Ornament::None:
                    break;
            }
        }
    }
    cairo_fill(cr);
}

void DrawStitches(cairo_t* cr) {
    const double inset = kFrame / 2;
    cairo_rectangle(cr, inset, inset, kBoardWidth - 2 * inset, kBoardHeight - 2 * inset);
    // Dashes of 4 pixels on and 3 off.
    const double dashes[] = {4.0, 3.0};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Rgb{226, 200, 150});
    cairo_stroke(cr);
    // Dashing is context state, so it is switched off here. Otherwise every later stroke on the
    // board, the grid included, would be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawBoardWith(cairo_t* cr, const BoardStyle& style) {
    cairo_rectangle(cr, 0, 0, kBoardWidth, kBoardHeight);
    FillTexture(cr, style.frame);
    // A 4-pixel raised bevel on the outer edge makes the frame stand up.
    Bevel(cr, 0, 0, kBoardWidth, kBoardHeight, 4, true);
    if (style.stitched) DrawStitches(cr);
    DrawField(cr, style);
    // The sunk bevel is drawn after the field, so its shading falls on the field's edges.
    Bevel(cr, kFrame, kFrame, kBoardWidth - kFrame, kBoardHeight - kFrame, 3, false);
    DrawGrid(cr, style);
    if (style.ornament != Ornament::None) DrawOrnaments(cr, style);
    // Half-pixel offsets put the 1-pixel line on pixel centres, so it covers exactly the outermost
    // ring of pixels instead of blurring across two.
    cairo_rectangle(cr, 0.5, 0.5, kBoardWidth - 1, kBoardHeight - 1);
    SetColour(cr, Rgb{20, 14, 10}, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The aggregate arguments follow BoardStyle's field order: frame, field, altField, line,
// lineWidth, engraved, engraveLight, ornament, stitched.
BoardStyle StyleFor(int index) {
    using namespace material;
    // Any index not matched by cases 0 to 4, whether 5 or out of range, gets the default style.
    // That style is the only one with a second field texture, so it gives the only chequered
    // board.
    switch (index) {
        case 0:
            return {[](int x, int y) {
                        return Wood(x, y, {112, 70, 40}, {58, 32, 16}, 101);
                    },
                    [](int x, int y) {
                        return Wood(x, y, {226, 182, 122}, {182, 128, 72}, 102);
                    },
                    {},
                    {82, 48, 22},
                    2.0,
                    true,
                    {240, 208, 160},
                    Ornament::Dots,
                    false};
        case 1:
            return {[](int x, int y) {
                        return Wood(x, y, {142, 52, 34}, {78, 22, 14}, 111);
                    },
                    [](int x, int y) {
                        return Felt(x, y, {36, 112, 66}, 112);
                    },
                    {},
                    {218, 190, 104},
                    1.6,
                    false,
                    {},
                    Ornament::Diamonds,
                    false};
        case 2:
            return {[](int x, int y) {
                        return Marble(x, y, {36, 70, 58}, {150, 196, 172}, 121);
                    },
                    [](int x, int y) {
                        return Marble(x, y, {240, 238, 232}, {126, 128, 140}, 122);
                    },
                    {},
                    {62, 64, 74},
                    1.6,
                    false,
                    {},
                    Ornament::None,
                    false};
        case 3:
            return {[](int x, int y) {
                        return Stone(x, y, {214, 132, 84}, {124, 62, 32}, 131);
                    },
                    [](int x, int y) {
                        return Stone(x, y, {96, 108, 122}, {44, 52, 64}, 132);
                    },
                    {},
                    {220, 226, 234},
                    1.4,
                    false,
                    {},
                    Ornament::Crosses,
                    false};
        case 4:
            return {[](int x, int y) {
                        return Stone(x, y, {128, 76, 42}, {74, 40, 20}, 141);
                    },
                    [](int x, int y) {
                        return Paper(x, y, {240, 224, 182}, 142);
                    },
                    {},
                    {92, 56, 34},
                    1.4,
                    false,
                    {},
                    Ornament::Flourishes,
                    true};
        default:
            return {[](int x, int y) {
                        return Stone(x, y, {178, 174, 166}, {112, 108, 102}, 151);
                    },
                    [](int x, int y) {
                        return Stone(x, y, {238, 216, 170}, {204, 176, 126}, 152);
                    },
                    [](int x, int y) {
                        return Stone(x, y, {206, 112, 72}, {156, 74, 44}, 153);
                    },
                    {98, 90, 82},
                    3.0,
                    true,
                    {246, 232, 200},
                    Ornament::None,
                    false};
    }
}

}  // namespace

// The style is rebuilt on every call; nothing is kept between boards.
void DrawBoard(cairo_t* cr, int index) {
    DrawBoardWith(cr, StyleFor(index));
}

}  // namespace kelvaro::assetgen
