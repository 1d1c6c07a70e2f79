#include "tools/assetgen/Backgrounds.h"

#include <array>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Emblems.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Scenes.h"

namespace kelvaro::assetgen {

namespace {

using layout::Rect;

// Colours that suit each landscape.
struct Palette {
    Rgb glass;  // tint of the panel and the trays
    double glassAlpha;
    Rgb button;
    Rgb buttonDark;
    Rgb label;
    Rgb labelShadow;
    Rgb accent;
};

constexpr std::array<Palette, kSceneCount> kPalettes = {{
    {{30, 16, 44},
     0.55,
     {168, 92, 132},
     {92, 42, 82},
     {255, 240, 222},
     {40, 10, 30},
     {255, 196, 128}},
    {{6, 10, 30}, 0.55, {64, 92, 156}, {26, 40, 88}, {236, 240, 255}, {6, 10, 30}, {206, 218, 255}},
    {{60, 28, 12},
     0.5,
     {204, 112, 50},
     {124, 54, 22},
     {255, 244, 222},
     {60, 20, 6},
     {255, 214, 130}},
    {{92, 58, 30},
     0.45,
     {214, 164, 92},
     {152, 98, 46},
     {255, 250, 236},
     {84, 46, 14},
     {255, 236, 180}},
    {{34, 56, 96},
     0.45,
     {112, 152, 204},
     {58, 92, 150},
     {255, 255, 255},
     {24, 40, 80},
     {236, 244, 255}},
    {{18, 56, 28},
     0.45,
     {96, 168, 84},
     {42, 104, 42},
     {255, 255, 240},
     {14, 50, 14},
     {255, 232, 130}},
}};

constexpr std::array<const char*, 6> kButtonLabels = {"Level",  "New game", "Take back",
                                                      "Pieces", "Scenery",  "Exit"};

constexpr double kPanelLeft = 502;
constexpr double kPanelTop = 8;
constexpr double kPanelRight = 632;
constexpr double kPanelBottom = 472;
constexpr double kPanelCentre = (kPanelLeft + kPanelRight) / 2;

void Glass(cairo_t* cr, double x, double y, double w, double h, const Palette& palette,
           double extraAlpha = 0.0) {
    RoundedRect(cr, x, y, w, h, 10);
    SetColour(cr, palette.glass, palette.glassAlpha + extraAlpha);
    cairo_fill_preserve(cr);
    SetColour(cr, palette.accent, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The board sits here; a soft shadow seats it on the scene.
void BoardShadow(cairo_t* cr) {
    using namespace layout;
    for (int spread = 10; spread >= 1; --spread) {
        RoundedRect(cr, kBoardX - spread + 3, kBoardY - spread + 5, kBoardWidth + 2 * spread,
                    kBoardHeight + 2 * spread, spread + 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.045);
        cairo_fill(cr);
    }
}

// The trays along the top and the bottom where captured pieces stack up,
// each large enough for the tallest stacks.
void Trays(cairo_t* cr, const Palette& palette) {
    for (const Rect& tray : {layout::kTopTray, layout::kBottomTray}) {
        Glass(cr, tray.left + 0.5, tray.top + 0.5, tray.right - tray.left, tray.bottom - tray.top,
              palette);
    }
}

void Title(cairo_t* cr, const Palette& palette) {
    SelectFont(cr, Font::SerifBold, 25);
    DrawLabel(cr, "Kelvaro", kPanelCentre, 34, palette.accent, palette.labelShadow);
    cairo_move_to(cr, kPanelLeft + 18, 54.5);
    cairo_line_to(cr, kPanelRight - 18, 54.5);
    SetColour(cr, palette.accent, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The seven emblems with their ranks, strongest first.
void RankKey(cairo_t* cr, const Palette& palette) {
    SelectFont(cr, Font::Sans, 10);
    DrawLabel(cr, "Ranks", kPanelCentre, 68, palette.label, palette.labelShadow);
    for (int rank = 1; rank <= kRanks; ++rank) {
        const bool firstRow = rank <= 4;
        const double x = kPanelCentre + (firstRow ? rank - 2.5 : rank - 6.0) * 29;
        const double y = firstRow ? 92 : 134;
        cairo_new_path(cr);
        PlaceEmblem(cr, rank, x + 0.8, y + 0.8, 20);
        SetColour(cr, palette.labelShadow, 0.8);
        cairo_fill(cr);
        PlaceEmblem(cr, rank, x, y, 20);
        SetColour(cr, palette.accent);
        cairo_fill(cr);
        SelectFont(cr, Font::SansBold, 9);
        DrawLabel(cr, std::to_string(rank), x, y + 17, palette.label, palette.labelShadow);
    }
}

void Button(cairo_t* cr, const Rect& rect, const std::string& label, double labelRight,
            const Palette& palette) {
    const double x = rect.left + 0.5;
    const double y = rect.top + 0.5;
    const double w = rect.right - rect.left - 1;
    const double h = rect.bottom - rect.top - 1;
    // A drop shadow, the body, a bright upper rim.
    RoundedRect(cr, x + 1, y + 2, w, h, 7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 7);
    PatternPtr body(cairo_pattern_create_linear(0, y, 0, y + h));
    AddColourStop(body.get(), 0, Shade(palette.button, 1.25));
    AddColourStop(body.get(), 0.5, palette.button);
    AddColourStop(body.get(), 1, palette.buttonDark);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    SetColour(cr, palette.labelShadow, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 6);
    SetColour(cr, Rgb{255, 255, 255}, 0.3);
    cairo_stroke(cr);
    SelectFont(cr, Font::SansBold, 12);
    DrawLabel(cr, label, (rect.left + labelRight) / 2.0, (rect.top + rect.bottom) / 2.0,
              palette.label, palette.labelShadow);
}

void SideButtons(cairo_t* cr, const Palette& palette) {
    for (std::size_t i = 0; i < layout::kSideButtons.size(); ++i) {
        const Rect& rect = layout::kSideButtons[i];
        // The first button carries the difficulty icon at its right end.
        const double labelRight = i == 0 ? layout::kDifficultyIconX : rect.right;
        Button(cr, rect, kButtonLabels[i], labelRight, palette);
    }
}

}  // namespace

void DrawBackground(cairo_t* cr, int index) {
    const Palette& palette = kPalettes[static_cast<std::size_t>(index)];
    PaintScene(cr, index);
    BoardShadow(cr);
    Trays(cr, palette);
    // The panel is darker than the trays, so its text reads on any scenery.
    Glass(cr, kPanelLeft + 0.5, kPanelTop + 0.5, kPanelRight - kPanelLeft, kPanelBottom - kPanelTop,
          palette, 0.2);
    Title(cr, palette);
    RankKey(cr, palette);
    SideButtons(cr, palette);
}

}  // namespace kelvaro::assetgen
