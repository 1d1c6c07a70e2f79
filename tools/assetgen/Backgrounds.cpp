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
    SelectFont(cr, Font::SerifBold, 22);
    DrawLabel(cr, "Kelvaro", kPanelCentre, 26, palette.accent, palette.labelShadow);
    cairo_move_to(cr, kPanelLeft + 18, 43.5);
    cairo_line_to(cr, kPanelRight - 18, 43.5);
    SetColour(cr, palette.accent, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The well where the side marker appears once the first flip has chosen the
// sides; until then it says how they are chosen.
void SideWell(cairo_t* cr, const Palette& palette) {
    const double x = SideMarkerPosition.x + 0.5;
    const double y = SideMarkerPosition.y + 0.5;
    RoundedRect(cr, x, y, SideMarkerSize.x - 1, SideMarkerSize.y - 1, layout::kSideMarkerRadius);
    SetColour(cr, Rgb{0, 0, 0}, 0.3);
    cairo_fill_preserve(cr);
    SetColour(cr, palette.accent, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SelectFont(cr, Font::Sans, 10);
    const double cx = SideMarkerPosition.x + SideMarkerSize.x / 2.0;
    DrawLabel(cr, "The first flip", cx, y + 12, palette.label, palette.labelShadow);
    DrawLabel(cr, "chooses the sides", cx, y + 25, palette.label, palette.labelShadow);
}

// The seven emblems with their ranks, strongest first.
void RankKey(cairo_t* cr, const Palette& palette) {
    for (int rank = 1; rank <= kRanks; ++rank) {
        const bool firstRow = rank <= 4;
        const double x = kPanelCentre + (firstRow ? rank - 2.5 : rank - 6.0) * 29;
        const double y = firstRow ? 105 : 141;
        cairo_new_path(cr);
        PlaceEmblem(cr, rank, x + 0.8, y + 0.8, 18);
        SetColour(cr, palette.labelShadow, 0.8);
        cairo_fill(cr);
        PlaceEmblem(cr, rank, x, y, 18);
        SetColour(cr, palette.accent);
        cairo_fill(cr);
        SelectFont(cr, Font::SansBold, 9);
        DrawLabel(cr, std::to_string(rank), x, y + 15, palette.label, palette.labelShadow);
    }
}

// A side button: raised, or pushed in (its light falls from below, no
// bright rim, the label a pixel lower).
void Button(cairo_t* cr, const Rect& rect, const std::string& label, double labelRight,
            const Palette& palette, bool pressed = false) {
    const double x = rect.left + 0.5;
    const double y = rect.top + 0.5;
    const double w = rect.right - rect.left - 1;
    const double h = rect.bottom - rect.top - 1;
    if (!pressed) {
        RoundedRect(cr, x + 1, y + 2, w, h, 7);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, w, h, 7);
    PatternPtr body(cairo_pattern_create_linear(0, y, 0, y + h));
    AddColourStop(body.get(), 0,
                  pressed ? Shade(palette.buttonDark, 0.8) : Shade(palette.button, 1.25));
    AddColourStop(body.get(), 0.5, pressed ? Shade(palette.button, 0.85) : palette.button);
    AddColourStop(body.get(), 1, pressed ? palette.button : palette.buttonDark);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    SetColour(cr, palette.labelShadow, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (pressed) {
        // A shadow along the top inside edge.
        cairo_move_to(cr, x + 6, y + 2);
        cairo_line_to(cr, x + w - 6, y + 2);
        SetColour(cr, Rgb{0, 0, 0}, 0.45);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    } else {
        RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 6);
        SetColour(cr, Rgb{255, 255, 255}, 0.3);
        cairo_stroke(cr);
    }
    SelectFont(cr, Font::SansBold, 12);
    DrawLabel(cr, label, (rect.left + labelRight) / 2.0,
              (rect.top + rect.bottom) / 2.0 + (pressed ? 1 : 0), palette.label,
              palette.labelShadow);
}

double LabelRight(std::size_t button) {
    // The first button carries the difficulty icon at its right end.
    return button == 0 ? layout::kDifficultyIconX : layout::kSideButtons[button].right;
}

void SideButtons(cairo_t* cr, const Palette& palette) {
    for (std::size_t i = 0; i < layout::kSideButtons.size(); ++i)
        Button(cr, layout::kSideButtons[i], kButtonLabels[i], LabelRight(i), palette);
}

// Moves the drawing so that a side button's top-left corner is at (0, 0):
// the hover and pressed looks are pictures of the button's size.
void AtButtonCorner(cairo_t* cr, std::size_t button) {
    const Rect& rect = layout::kSideButtons[button];
    cairo_translate(cr, -rect.left, -rect.top);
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
    SideWell(cr, palette);
    RankKey(cr, palette);
    SideButtons(cr, palette);
}

void DrawButtonHover(cairo_t* cr, int background) {
    const Palette& palette = kPalettes[static_cast<std::size_t>(background)];
    SavedState state(cr);
    AtButtonCorner(cr, 0);
    const Rect& rect = layout::kSideButtons[0];
    const double w = rect.right - rect.left;
    const double h = rect.bottom - rect.top;
    // A glowing rim just inside the button's edge: the label stays visible.
    RoundedRect(cr, rect.left + 0.5, rect.top + 0.5, w - 1, h - 1, 7);
    SetColour(cr, palette.labelShadow);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, rect.left + 2, rect.top + 2, w - 4, h - 4, 6);
    SetColour(cr, palette.accent);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void DrawButtonPressed(cairo_t* cr, int background, int button) {
    const Palette& palette = kPalettes[static_cast<std::size_t>(background)];
    const auto index = static_cast<std::size_t>(button);
    SavedState state(cr);
    AtButtonCorner(cr, index);
    Button(cr, layout::kSideButtons[index], kButtonLabels[index], LabelRight(index), palette, true);
}

}  // namespace kelvaro::assetgen
