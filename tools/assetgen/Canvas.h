#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "tools/assetgen/Colour.h"

namespace kelvaro::assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// A transparent ARGB image surface with its drawing context.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    int width_;
    int height_;
    SurfacePtr surface_;
    cairo_t* cr_;
};

// Keeps the context's state for one scope (cairo_save / cairo_restore).
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddColourStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);

// Adds a rectangle with rounded corners to the path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Adds a closed polygon through the given points to the path.
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// A surface of the given size whose every pixel is colour(x, y): the base of
// the textured materials (wood, stone, felt, paper).
SurfacePtr MakeTexture(int width, int height, const std::function<Rgb(int x, int y)>& colour);

enum class Font { Sans, SansBold, Serif, SerifBold };

void SelectFont(cairo_t* cr, Font font, double size);

// Adds the text to the path, centred on (cx, cy) by its ink extents.
void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy);

// Draws the text centred on (cx, cy) with a soft one-pixel shadow below it.
void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, Rgb colour, Rgb shadow);

}  // namespace kelvaro::assetgen
