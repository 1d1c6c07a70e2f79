/*
 * Draws the game's interface pictures with cairo at fixed pixel sizes: the cursor, selection
 * brackets, result banners, difficulty plate, new-game dialog, its tick mark and greyed option,
 * side markers and last-move frames. Each public function draws from a user-space origin at the
 * picture's top-left corner. Shapes are built as paths and finished by FillAndOutline,
 * FillVertical or strokes. FillVertical keeps the path, so callers either stroke it next or clear
 * it with cairo_new_path. Many outlines are drawn twice, a wide dark stroke under a narrower
 * bright one, so they show on any background.
 */
#include "tools/assetgen/Interface.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Emblems.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Materials.h"
#include "tools/assetgen/Pieces.h"

namespace kelvaro::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kInk{40, 24, 14};
constexpr Rgb kGold{250, 210, 80};
constexpr Rgb kWhite{255, 255, 255};

void ArrowPath(cairo_t* cr) {
    // The first point (1, 1) is the arrow's tip. The points then run down the left edge, out along
    // the tail and back to the right shoulder.
    Polygon(cr, {{1.0, 1.0},
                 {1.0, 19.5},
                 {5.6, 15.4},
                 {9.2, 23.2},
                 {12.4, 21.8},
                 {8.9, 14.2},
                 {15.0, 14.2}});
}

// A four-pointed spark.
void SparkPath(cairo_t* cr, double x, double y, double r) {
    // Eight points alternate between the four tips at distance r and inner corners at 0.28 r along
    // the diagonals.
    Polygon(cr, {{x, y - r},
                 {x + r * 0.28, y - r * 0.28},
                 {x + r, y},
                 {x + r * 0.28, y + r * 0.28},
                 {x, y + r},
                 {x - r * 0.28, y + r * 0.28},
                 {x - r, y},
                 {x - r * 0.28, y - r * 0.28}});
}

void FillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double width) {
    SetColour(cr, fill);
    // cairo_fill_preserve keeps the path so the stroke follows the same outline. The stroke is
    // centred on the edge, so half the width lies outside the fill.
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills the path with a vertical gradient between two colours.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    PatternPtr gradient(cairo_pattern_create_linear(0, y0, 0, y1));
    AddColourStop(gradient.get(), 0, top);
    AddColourStop(gradient.get(), 1, bottom);
    cairo_set_source(cr, gradient.get());
    // The path is preserved so that a caller can stroke the same outline next.
    cairo_fill_preserve(cr);
}

// ---- Result banners --------------------------------------------------------

struct BannerStyle {
    const char* text;
    Rgb ribbon;
    Rgb textColour;
    Rgb trim;
    // Decides both the ornament shape and its colour in BannerOrnaments.
    bool stars;  // stars beside the text; small diamonds otherwise
};

// Ordered to match the index passed to DrawBanner: 0, 1 and 2.
constexpr std::array<BannerStyle, kBannerCount> kBanners = {{
    {"Game over", {58, 62, 82}, {236, 238, 246}, {196, 200, 214}, false},
    {"You win!", {226, 172, 44}, {116, 22, 18}, {255, 240, 170}, true},
    {"Draw", {36, 108, 98}, {240, 246, 232}, {180, 220, 200}, false},
}};

void StarPath(cairo_t* cr, double x, double y, double r) {
    // After cairo_new_sub_path the first cairo_line_to has no current point and acts as a move, so
    // each star starts apart from the previous one.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36° apart, starting straight up, alternate between r and 0.45 r to form
        // five points.
        const double a = -kPi / 2 + i * kPi / 5;
        const double radius = i % 2 == 0 ? r : r * 0.45;
        cairo_line_to(cr, x + radius * std::cos(a), y + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void BannerOrnaments(cairo_t* cr, const BannerStyle& style) {
    // Clears any path left over, so the fill below covers only the two ornaments.
    cairo_new_path(cr);
    // x = 28 and 172 are placed symmetrically, 72 px either side of the banner's centre at 100.
    for (const double x : {28.0, 172.0}) {
        if (style.stars) {
            StarPath(cr, x, 23, 7.0);
        } else {
            Polygon(cr, {{x, 18}, {x + 5, 23}, {x, 28}, {x - 5, 23}});
        }
    }
    SetColour(cr, style.stars ? style.textColour : style.trim);
    cairo_fill(cr);
}

void RibbonTail(cairo_t* cr, bool left, Rgb colour) {
    const double outer = left ? 1.0 : 199.0;
    const double inner = left ? 26.0 : 174.0;
    const double notch = left ? 9.0 : 191.0;
    // The inner end (26 or 174) reaches under the main ribbon, which spans x 14..186 and is drawn
    // afterwards, so only the notched tail shows beyond it.
    Polygon(cr, {{inner, 15}, {outer, 15}, {notch, 30.5}, {outer, 46}, {inner, 46}});
    FillAndOutline(cr, Shade(colour, 0.7), kInk, 1.2);
}

// ---- Dialog ----------------------------------------------------------------

constexpr Rgb kPaper{242, 228, 194};
constexpr Rgb kDialogInk{70, 40, 22};

// Greyed ink for an option that cannot be chosen.
constexpr Rgb kDisabledInk{168, 156, 138};

void OptionBox(cairo_t* cr, const layout::Rect& r, bool enabled) {
    // The 0.5 offsets put the 1-pixel outline on pixel centres so it stays sharp. The box is
    // always 19 × 19, while the gradient follows r.top..r.bottom.
    RoundedRect(cr, r.left + 0.5, r.top + 0.5, 19, 19, 4);
    if (enabled)
        FillVertical(cr, r.top, r.bottom, Rgb{204, 186, 150}, Rgb{252, 246, 230});
    else
        FillVertical(cr, r.top, r.bottom, Rgb{226, 218, 200}, Rgb{226, 218, 200});
    // When disabled, both gradient stops above are the same colour, which gives a flat fill.
    SetColour(cr, enabled ? kDialogInk : kDisabledInk);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void LeftLabel(cairo_t* cr, const std::string& text, double x, double cy, Rgb ink = kDialogInk) {
    cairo_text_extents_t ext;
    // The text is measured with the current font, so SelectFont must come before this call.
    cairo_text_extents(cr, text.c_str(), &ext);
    // DrawLabel takes a centre, so the left edge of the ink is placed at x by adding half the
    // width plus the x bearing. For example, width 60 and bearing 1 at x = 50 give a centre of 81.
    DrawLabel(cr, text, x + ext.width / 2 + ext.x_bearing, cy, ink, Rgb{255, 250, 236});
}

void Option(cairo_t* cr, std::size_t control, const std::string& label, bool enabled = true) {
    // control indexes the shared dialog rectangles: 0 and 1 are the opponent choices, 2 and 3 the
    // first-move choices, and 4 the start button.
    const layout::Rect& r = layout::kDialogControls[control];
    OptionBox(cr, r, enabled);
    SelectFont(cr, Font::Sans, 12);
    LeftLabel(cr, label, r.right + 7, (r.top + r.bottom) / 2.0,
              enabled ? kDialogInk : kDisabledInk);
}

void Heading(cairo_t* cr, const std::string& text, double cy) {
    SelectFont(cr, Font::SerifBold, 11);
    LeftLabel(cr, text, 24, cy);
    // A faint rule runs from x 100 to 309 beside the heading text. The extra half pixel keeps the
    // 1-pixel line sharp.
    cairo_move_to(cr, 100, cy + 0.5);
    cairo_line_to(cr, 309, cy + 0.5);
    SetColour(cr, kDialogInk, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void StartButton(cairo_t* cr) {
    const layout::Rect& r = layout::kDialogControls[4];
    // The shadow is the same rounded box moved 1 px right and 2 px down at 30% black. It is drawn
    // first, so the button covers all but its lower-right edge.
    RoundedRect(cr, r.left + 1.5, r.top + 2.5, r.right - r.left - 1, r.bottom - r.top - 1, 7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    RoundedRect(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1, 7);
    FillVertical(cr, r.top, r.bottom, Rgb{118, 186, 96}, Rgb{44, 112, 44});
    SetColour(cr, Rgb{24, 56, 20});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SelectFont(cr, Font::SansBold, 13);
    DrawLabel(cr, "Start", (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, kWhite,
              Rgb{20, 50, 16});
}

}  // namespace

void DrawCursor(cairo_t* cr, int shape) {
    // Shape 0 is the white arrow. Every other value gets the gold arrow with a spark.
    if (shape == 0) {
        ArrowPath(cr);
        FillAndOutline(cr, kWhite, Rgb{16, 16, 20}, 1.4);
        return;
    }
    ArrowPath(cr);
    FillAndOutline(cr, kGold, Rgb{70, 40, 0}, 1.4);
    // The spark centred at (18.5, 18.5) with r 5.8 reaches 24.3, still inside the 25-pixel
    // picture.
    SparkPath(cr, 18.5, 18.5, 5.8);
    FillAndOutline(cr, Rgb{255, 250, 210}, Rgb{70, 40, 0}, 1.0);
}

void DrawSelectMark(cairo_t* cr) {
    constexpr double kArm = 12.0;
    constexpr double kW = layout::kSelectWidth;
    constexpr double kH = layout::kSelectHeight;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto brackets = [cr] {
        cairo_new_path(cr);
        // Each entry is a corner point and the inward direction (dx, dy). Each bracket runs 12 px
        // along both edges and is rounded by a curve 3 px from the corner.
        for (const auto& [x, y, dx, dy] :
             std::array<std::array<double, 4>, 4>{{{2.5, 2.5, 1, 1},
                                                   {kW - 2.5, 2.5, -1, 1},
                                                   {2.5, kH - 2.5, 1, -1},
                                                   {kW - 2.5, kH - 2.5, -1, -1}}}) {
            cairo_move_to(cr, x, y + dy * kArm);
            cairo_line_to(cr, x, y + dy * 3);
            cairo_curve_to(cr, x, y + dy * 1, x + dx * 1, y, x + dx * 3, y);
            cairo_line_to(cr, x + dx * kArm, y);
        }
    };
    // cairo_stroke consumes the path, so the brackets are rebuilt for the second pass. The
    // 4.6-wide dark stroke under the 2.4-wide gold one leaves a dark edge of 1.1 px on each side.
    // The 2.5 inset keeps the 2.3 half-width inside the picture.
    brackets();
    SetColour(cr, Rgb{60, 36, 0});
    cairo_set_line_width(cr, 4.6);
    cairo_stroke(cr);
    brackets();
    SetColour(cr, Rgb{255, 214, 64});
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void DrawBanner(cairo_t* cr, int index) {
    const BannerStyle& style = kBanners[static_cast<std::size_t>(index)];
    RibbonTail(cr, true, style.ribbon);
    RibbonTail(cr, false, style.ribbon);
    // The body spans x 14..186 and y 5..41, with the text centred at (100, 23). A thinner trim
    // line is set 4 px inside it.
    RoundedRect(cr, 14, 5, 172, 36, 6);
    FillVertical(cr, 5, 41, Shade(style.ribbon, 1.3), Shade(style.ribbon, 0.85));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    RoundedRect(cr, 18, 9, 164, 28, 4);
    SetColour(cr, style.trim, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    BannerOrnaments(cr, style);
    SelectFont(cr, Font::SerifBold, 21);
    DrawLabel(cr, style.text, 100, 23, style.textColour, Shade(style.ribbon, 0.45));
}

void DrawDifficultyIcon(cairo_t* cr, int level) {
    constexpr std::array<Rgb, kDifficultyLevels> kBarColours = {
        {{96, 214, 96}, {250, 196, 60}, {240, 84, 64}}};
    // A dark plate with a bevelled rim.
    cairo_rectangle(cr, 0, 0, 40, 33);
    FillVertical(cr, 0, 33, Rgb{70, 66, 62}, Rgb{30, 28, 26});
    // FillVertical leaves the plate rectangle as the path, so it is cleared here before the rim is
    // built.
    cairo_new_path(cr);
    RoundedRect(cr, 2.5, 2.5, 35, 28, 4);
    FillVertical(cr, 2, 31, Rgb{22, 20, 24}, Rgb{44, 42, 46});
    SetColour(cr, Rgb{150, 144, 136});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int bar = 0; bar < kDifficultyLevels; ++bar) {
        // The bar heights are 7, 13 and 19 at x 8.5, 17 and 25.5, all standing on y = 26.
        const double height = 7.0 + bar * 6.0;
        const double x = 8.5 + bar * 8.5;
        cairo_rectangle(cr, x, 26 - height, 6, height);
        // Bars 0..level are lit, and all lit bars take the level's colour. For example, level 1
        // lights bars 0 and 1, both amber, while bar 2 stays grey.
        const bool lit = bar <= level;
        const Rgb colour = lit ? kBarColours[static_cast<std::size_t>(level)] : Rgb{70, 68, 72};
        FillVertical(cr, 26 - height, 26, Shade(colour, lit ? 1.2 : 1.0), Shade(colour, 0.75));
        SetColour(cr, Rgb{10, 10, 12});
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void DrawDialogWith(cairo_t* cr, bool computerFirstEnabled) {
    constexpr double kW = layout::kDialogWidth;
    constexpr double kH = layout::kDialogHeight;
    // Walnut frame, paper inside, a dark title band.
    cairo_rectangle(cr, 0, 0, kW, kH);
    {
        // The texture is as large as the whole dialog and placed at (0, 0), so its pixels line up
        // with dialog coordinates. The rectangle path limits what the fill covers.
        SurfacePtr wood = MakeTexture(static_cast<int>(kW), static_cast<int>(kH), [](int x, int y) {
            return material::Wood(x, y, {120, 76, 44}, {62, 34, 18}, 501);
        });
        cairo_set_source_surface(cr, wood.get(), 0, 0);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0.5, 0.5, kW - 1, kH - 1);
    SetColour(cr, Rgb{20, 12, 6});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The paper starts 6 px in, leaving a 6-px wooden frame around it.
    cairo_rectangle(cr, 6, 6, kW - 12, kH - 12);
    {
        SurfacePtr paper =
            MakeTexture(static_cast<int>(kW), static_cast<int>(kH),
                        [](int x, int y) { return material::Paper(x, y, kPaper, 502); });
        cairo_set_source_surface(cr, paper.get(), 0, 0);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 6, 6, kW - 12, 38);
    FillVertical(cr, 6, 44, Rgb{110, 58, 32}, Rgb{70, 34, 18});
    // Clears the title band's path left by FillVertical. The inner border then uses the 1.0 line
    // width set earlier.
    cairo_new_path(cr);
    cairo_rectangle(cr, 6.5, 6.5, kW - 13, kH - 13);
    SetColour(cr, Rgb{40, 22, 10});
    cairo_stroke(cr);
    SelectFont(cr, Font::SerifBold, 20);
    DrawLabel(cr, "New game", kW / 2, 25, kGold, Rgb{30, 12, 4});

    Heading(cr, "Opponent", 64);
    Option(cr, 0, "Computer");
    Option(cr, 1, "Two players");
    Heading(cr, "Who begins", 109);
    // Only this option follows computerFirstEnabled; the other three are always drawn enabled.
    Option(cr, 2, "Computer first", computerFirstEnabled);
    Option(cr, 3, "You first");
    StartButton(cr);
    SelectFont(cr, Font::Sans, 9);
    DrawLabel(cr, "Right-click or Esc closes without a new game", kW / 2, 213,
              Shade(kDialogInk, 1.4), kPaper);
}

// ---- Markers ---------------------------------------------------------------

constexpr Rgb kMarkerPlate{26, 22, 30};
constexpr Rgb kMarkerRim{236, 226, 204};

// The side's General, small, on a dark plate with what the side is to the
// player: the side they play, or the side whose turn it is.
void SideMarker(cairo_t* cr, int set, bool plusSide, const std::string& text) {
    // This function draws a rounded plate, the General at 0.74 scale on its left, and the text
    // centred in the space right of x = 38.
    constexpr double kW = SideMarkerSize.x;
    constexpr double kH = SideMarkerSize.y;
    RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, layout::kSideMarkerRadius);
    FillVertical(cr, 0, kH, Shade(kMarkerPlate, 1.8), kMarkerPlate);
    SetColour(cr, kMarkerRim);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    {
        SavedState state(cr);
        cairo_translate(cr, 4, 2.5);
        cairo_scale(cr, 0.74, 0.74);
        // Rank 1 is the General. Adding kRanks picks the same rank for the +1 side: 1 + 7 = 8.
        DrawPiece(cr, set, plusSide ? kRanks + 1 : 1);
    }
    SelectFont(cr, Font::SansBold, 14);
    DrawLabel(cr, text, 38 + (kW - 38) / 2, kH / 2, kWhite, Rgb{0, 0, 0});
}

// A rounded frame round a cell, dark outside a bright line, so that it
// shows on light and dark boards alike.
void CellFrame(cairo_t* cr, double inset, double darkWidth, double brightWidth) {
    constexpr double kW = 46;
    constexpr double kH = 56;
    // The rounded frame fits a 46 × 56 cell. The wide dark stroke is kept with
    // cairo_stroke_preserve, and the narrower bright stroke is drawn on the same path above it.
    RoundedRect(cr, inset, inset, kW - 2 * inset, kH - 2 * inset, 7);
    SetColour(cr, Rgb{12, 24, 44});
    cairo_set_line_width(cr, darkWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, Rgb{120, 220, 255});
    cairo_set_line_width(cr, brightWidth);
    cairo_stroke(cr);
}

void DrawDialog(cairo_t* cr) {
    DrawDialogWith(cr, true);
}

void DrawDisabledOption(cairo_t* cr) {
    SavedState state(cr);
    // Shifting by the negative offset moves the dialog area at DisabledOptionOffset to the
    // picture's origin. The rest of the dialog falls outside the picture.
    cairo_translate(cr, -DisabledOptionOffset.x, -DisabledOptionOffset.y);
    DrawDialogWith(cr, false);
}

void DrawSideMarker(cairo_t* cr, int set, int index) {
    // Odd indices use the +1 side's General, and indices 0 and 1 are labelled "You play".
    SideMarker(cr, set, index % 2 == 1, index < 2 ? "You play" : "To move");
}

void DrawLastMoveMark(cairo_t* cr, int index) {
    // Index 1 gets the bold frame. Every other index gets the thin frame and the ring.
    if (index == 1) {
        CellFrame(cr, 2.5, 5.0, 2.6);
        return;
    }
    // The square left behind: a thinner frame and a ring where the piece stood.
    CellFrame(cr, 2.0, 3.4, 1.6);
    // The ring has radius 6 at the cell centre (23, 28) and uses the frame's dark-then-bright
    // strokes at the same widths.
    cairo_arc(cr, 23, 28, 6, 0, 2 * kPi);
    SetColour(cr, Rgb{12, 24, 44});
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Rgb{120, 220, 255});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void DrawDialogMark(cairo_t* cr) {
    RoundedRect(cr, 0.5, 0.5, 19, 19, 4);
    FillVertical(cr, 0, 20, Rgb{140, 210, 110}, Rgb{40, 120, 40});
    SetColour(cr, Rgb{20, 50, 16});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // A tick.
    cairo_move_to(cr, 4.5, 10.5);
    cairo_line_to(cr, 8.5, 14.5);
    cairo_line_to(cr, 15.5, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Rgb{20, 50, 16});
    cairo_set_line_width(cr, 4.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

}  // namespace kelvaro::assetgen
