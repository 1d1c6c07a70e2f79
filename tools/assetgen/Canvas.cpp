/*
 * Thin helpers over cairo used by the drawing code. Canvas owns a transparent ARGB32 surface and
 * the context that draws on it. SetColour and AddColourStop convert 0–255 channels to cairo's 0–1
 * range. RoundedRect and Polygon only add to the current path and leave filling or stroking to the
 * caller. MakeTexture writes pixels straight into a surface, and the text helpers place text by
 * its ink extents.
 */
#include "tools/assetgen/Canvas.h"

#include <cmath>
#include <numbers>

namespace kelvaro::assetgen {

// surface_ is declared before cr_, so the surface already exists when cairo_create makes the
// context on it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {}

// The context is released in the body, before the surface_ member is destroyed.
Canvas::~Canvas() {
    cairo_destroy(cr_);
}

// Each channel is divided by 255, so 128 becomes about 0.502.
void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void AddColourStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                      alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // A new sub-path keeps the first arc from being joined to an earlier current point.
    cairo_new_sub_path(cr);
    // Corners go clockwise from the top right. cairo_arc draws a straight line from the previous
    // arc's end to each arc's start, and those lines form the straight sides.
    cairo_arc(cr, x + w - radius, y + radius, radius, -kQuarter, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kQuarter);
    cairo_arc(cr, x + radius, y + h - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    // With no current point after cairo_new_sub_path, the first cairo_line_to acts as a move to
    // the first point.
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

SurfacePtr MakeTexture(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
    // RGB24 ignores the top byte. Each pixel is one native-endian 32-bit word with red in bits
    // 16–23, so Rgb{226, 182, 122} is stored as 0xFFE2B67A.
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    // The surface is flushed before its data is touched and marked dirty afterwards, as cairo
    // requires for direct pixel writes.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are reached through the stride, which may be larger than width × 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            row[x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void SelectFont(cairo_t* cr, Font font, double size) {
    const bool serif = font == Font::Serif || font == Font::SerifBold;
    const bool bold = font == Font::SansBold || font == Font::SerifBold;
    cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    // Fixed rendering options, so the text looks the same whatever the
    // machine's font configuration says.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // x_bearing is the ink's offset from the origin, and y_bearing is negative above the baseline.
    // For ink 40 wide with x_bearing 2, the origin goes to cx − 22, so the ink spans cx − 20 to cx
    // + 20.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, Rgb colour, Rgb shadow) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Whole pixels keep the hinted glyphs sharp.
    const double x = std::round(cx - ext.width / 2 - ext.x_bearing);
    const double y = std::round(cy - ext.height / 2 - ext.y_bearing);
    // Clears any leftover path so the text starts from a fresh current point.
    cairo_new_path(cr);
    // The shadow goes first, one pixel lower at 0.8 alpha, and the text is drawn over it.
    cairo_move_to(cr, x, y + 1);
    SetColour(cr, shadow, 0.8);
    cairo_show_text(cr, text.c_str());
    cairo_move_to(cr, x, y);
    SetColour(cr, colour);
    cairo_show_text(cr, text.c_str());
}

}  // namespace kelvaro::assetgen
