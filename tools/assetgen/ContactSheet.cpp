/*
 * Makes two PNG review images from pictures that are already drawn. For the contact sheet,
 * GroupForSheet sorts the pictures into titled, scaled sections. LayOut then runs twice over them:
 * first with no context to measure the height, then to draw on a canvas of that height. For the
 * preview, ComposeScreen rebuilds six game screens by blitting pictures at the game's positions
 * with the game's key test, and WritePreview tiles them two to a row.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Layout.h"

namespace kelvaro::assetgen {

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kMargin = 16;
// Room below each picture for its file name.
constexpr int kLabelHeight = 16;
constexpr Rgb kSheetBackground{44, 46, 52};
constexpr Rgb kLabelColour{220, 222, 228};

// items point into the caller's picture vector, which must stay alive and unchanged while the
// section is used.
struct Section {
    std::string title;
    double scale;
    std::vector<const NamedPicture*> items;
};

// Sorts pictures into sections by their slots; one section per piece set.
std::vector<Section> GroupForSheet(const std::vector<NamedPicture>& pictures) {
    // The switch below refers to these sections by position, so their order must not change.
    // Piece-set sections are appended after them.
    std::vector<Section> sections = {{"Backgrounds", 0.5, {}},
                                     {"Boards", 1.0, {}},
                                     {"Dialog, banners", 1.0, {}},
                                     {"Cursors, marks, icons", 2.0, {}},
                                     {"Side markers, button looks", 1.0, {}}};
    std::vector<Section> pieceSets;
    for (int set = 0; set < PieceSetCount; ++set)
        pieceSets.push_back({std::string("Pieces ") + PieceSetLetter(set), 2.0, {}});
    for (const NamedPicture& p : pictures) {
        switch (p.slot.group) {
            case AssetGroup::Background:
                sections[0].items.push_back(&p);
                break;
            case AssetGroup::BoardPicture:
                sections[1].items.push_back(&p);
                break;
            case AssetGroup::Banner:
            case AssetGroup::Dialog:
                sections[2].items.push_back(&p);
                break;
            case AssetGroup::Piece:
                // The slot's set indexes pieceSets directly, so it has to lie between 0 and
                // PieceSetCount − 1.
                pieceSets[static_cast<std::size_t>(p.slot.set)].items.push_back(&p);
                break;
            case AssetGroup::SideMarker:
            case AssetGroup::ButtonHover:
            case AssetGroup::ButtonPressed:
            case AssetGroup::OptionDisabled:
                sections[4].items.push_back(&p);
                break;
            // Cursors, the select mark, difficulty icons, dialog marks and last-move marks land
            // here.
            default:
                sections[3].items.push_back(&p);
                break;
        }
    }
    for (Section& set : pieceSets) {
        // A stable sort by index, so pieces with the same index keep their catalogue order.
        std::stable_sort(set.items.begin(), set.items.end(), [](const auto* a, const auto* b) {
            return a->slot.index < b->slot.index;
        });
        sections.push_back(std::move(set));
    }
    return sections;
}

// Paints a grey chequer of 8-pixel squares behind a picture so its transparent pixels show. The
// clip cuts the last squares to the rectangle: for w = 30 there are squares at 0, 8, 16 and 24,
// and the last shows 6 pixels wide. SavedState removes the clip on return.
void DrawChequer(cairo_t* cr, double x, double y, double w, double h) {
    SavedState state(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int cy = 0; cy * 8 < h; ++cy) {
        for (int cx = 0; cx * 8 < w; ++cx) {
            const bool light = (cx + cy) % 2 == 0;
            cairo_rectangle(cr, x + cx * 8, y + cy * 8, 8, 8);
            SetColour(cr, light ? Rgb{150, 150, 156} : Rgb{110, 110, 116});
            cairo_fill(cr);
        }
    }
}

void DrawScaled(cairo_t* cr, const Picture& picture, double x, double y, double scale) {
    SurfacePtr surface(PictureToSurface(picture));
    SavedState state(cr);
    // Translate, then scale, so the picture's own pixel (px, py) lands at (x + px·scale, y +
    // py·scale).
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // Enlarged pictures keep their pixels square, so edges can be judged.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

// Lays the sections out; draws only when cr is not null. Returns the height.
int LayOut(cairo_t* cr, const std::vector<Section>& sections) {
    // The same loop serves the measuring pass (cr null) and the drawing pass, so both compute the
    // same positions. Only the drawing calls depend on cr.
    int y = kMargin;
    for (const Section& section : sections) {
        if (cr) {
            SelectFont(cr, Font::SansBold, 15);
            SetColour(cr, kLabelColour);
            cairo_move_to(cr, kMargin, y + 14);
            cairo_show_text(cr, section.title.c_str());
        }
        // Space taken by the section title.
        y += 24;
        int x = kMargin;
        int rowHeight = 0;
        for (const NamedPicture* item : section.items) {
            const int w = static_cast<int>(item->picture.width * section.scale);
            const int h = static_cast<int>(item->picture.height * section.scale);
            // Each cell is at least 80 pixels wide, however narrow the picture.
            const int cellWidth = std::max(w, 80);
            // Wraps when the cell would pass the right margin. A 640-wide background at scale 0.5
            // is 320 wide, so x runs 16, 348, 680, 1012. The next cell at 1344 would reach 1664,
            // past 1384, so four fit in a row.
            if (x + cellWidth > kSheetWidth - kMargin) {
                x = kMargin;
                // A new row starts below the tallest picture of the last row, its label and a
                // 10-pixel gap.
                y += rowHeight + kLabelHeight + 10;
                rowHeight = 0;
            }
            if (cr) {
                DrawChequer(cr, x, y, w, h);
                DrawScaled(cr, item->picture, x, y, section.scale);
                SelectFont(cr, Font::Sans, 11);
                SetColour(cr, kLabelColour);
                cairo_move_to(cr, x, y + h + 12);
                cairo_show_text(cr, item->name.c_str());
            }
            x += cellWidth + 12;
            rowHeight = std::max(rowHeight, h);
        }
        // Closes the section's last row with a 20-pixel gap. The final y is returned as the sheet
        // height.
        y += rowHeight + kLabelHeight + 20;
    }
    return y;
}

// Linear search on group, index and set; set defaults to 0 for groups that have none. Returns null
// when nothing matches, and Blit ignores null.
const NamedPicture* Find(const std::vector<NamedPicture>& pictures, AssetGroup group, int index,
                         int set = 0) {
    for (const NamedPicture& p : pictures)
        if (p.slot.group == group && p.slot.index == index && p.slot.set == set) return &p;
    return nullptr;
}

// Copies a picture onto the screen with its hot spot at the point, leaving
// out pixels whose 16-bit value is the key's, as the game's blit does.
void Blit(Picture& screen, const NamedPicture* picture, ScreenPoint at) {
    if (!picture) return;
    const Picture& source = picture->picture;
    for (int py = 0; py < source.height; ++py) {
        for (int px = 0; px < source.width; ++px) {
            // The picture's hot spot goes on the point, so source pixel p lands at at − hot + p.
            const int sx = at.x - picture->slot.hotX + px;
            const int sy = at.y - picture->slot.hotY + py;
            // Pixels that fall off the screen are skipped, so a picture may hang over an edge.
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            if (source.IsKey(px, py)) continue;
            screen.pixels[static_cast<std::size_t>(sy * screen.width + sx)] = source.At(px, py);
        }
    }
}

ScreenPoint Moved(ScreenPoint p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

// A mid-game position: face-down pieces, some of each side face up, a few
// empty cells, a selected piece, and the marks of a move from row 2,
// column 3 (left empty) to the square beside it.
void PlacePieces(Picture& screen, const std::vector<NamedPicture>& pictures, int n, int set) {
    // Index of row 2, column 3 in row-major order; that cell is left empty.
    constexpr int kFromCell = 2 * layout::kCols + 3;
    // The move marks go down first. The piece later placed on (2, 4) covers mark 1, while mark 0
    // stays visible on the empty cell.
    Blit(screen, Find(pictures, AssetGroup::LastMoveMark, 0), CellCentre(2, 3));
    Blit(screen, Find(pictures, AssetGroup::LastMoveMark, 1), CellCentre(2, 4));
    for (int r = 0; r < layout::kRows; ++r) {
        for (int c = 0; c < layout::kCols; ++c) {
            const int cell = r * layout::kCols + c;
            // These formulas scatter the pieces and differ per screen through n. With n = 0, cells
            // 0 and 11 stay empty, cell 1 gets picture (3 % 14) + 1 = 4, and cell 3 gets picture 0
            // because 15 % 3 is 0.
            if ((cell * 7 + n) % 11 == 0 || cell == kFromCell) continue;
            const int number = (cell * 5 + n) % 3 == 0 ? 0 : (cell * 3 + n) % 14 + 1;
            Blit(screen, Find(pictures, AssetGroup::Piece, number, set), CellCentre(r, c));
        }
    }
    // The selection mark is drawn last so it lies over the piece at (1, 2).
    Blit(screen, Find(pictures, AssetGroup::Select, 0), CellCentre(1, 2));
}

// Captured stacks of every kind, one to five pieces high.
void PlaceStacks(Picture& screen, const std::vector<NamedPicture>& pictures, int set) {
    for (int kind = 1; kind <= 14; ++kind) {
        // Kinds 1–7 and 8–14 share ranks 1–7. Rank 7 gets five pieces; every other rank gets as
        // many pieces as its number, capped at three, so ranks 4 to 6 show three.
        const int rank = (kind - 1) % 7 + 1;
        const int count = rank == 7 ? 5 : std::min(rank, 3);
        for (int j = 0; j < count; ++j) {
            // Each further piece sits CapturedStackStep higher and is drawn over the one below.
            Blit(screen, Find(pictures, AssetGroup::Piece, kind, set),
                 Moved(CapturedStackBase(kind), 0, -CapturedStackStep * j));
        }
    }
}

// One mock screen: scene n (0..5) with its own board and a piece set; even
// screens show a result banner, odd ones the new-game dialog.
Picture ComposeScreen(const std::vector<NamedPicture>& pictures, int n) {
    // The screen starts opaque black (the default Rgb) with no key, so anything the background
    // leaves uncovered stays black.
    Picture screen{ScreenWidth, ScreenHeight, std::nullopt,
                   std::vector<Rgb>(static_cast<std::size_t>(ScreenWidth * ScreenHeight))};
    const int set = n % PieceSetCount;
    // The order of the blits is the layering: background, board, icons and button looks, pieces,
    // stacks, then the banner or dialog, with the cursor on top.
    Blit(screen, Find(pictures, AssetGroup::Background, n), BackgroundPosition);
    Blit(screen, Find(pictures, AssetGroup::BoardPicture, n), BoardPosition);
    Blit(screen, Find(pictures, AssetGroup::Difficulty, n % DifficultyCount),
         DifficultyIconPosition);
    Blit(screen, Find(pictures, AssetGroup::SideMarker, n % SideMarkerCount, set),
         SideMarkerPosition);
    const ControlRect& takeBack = SideButtonRects[2];
    const ControlRect& newGame = SideButtonRects[1];
    if (n % 2 == 0) {
        // For this group the slot's set holds the background index, so n picks the look that
        // matches screen n's background, and 2 is the pressed button.
        Blit(screen, Find(pictures, AssetGroup::ButtonPressed, 2, n),
             {takeBack.left, takeBack.top});
    } else {
        Blit(screen, Find(pictures, AssetGroup::ButtonHover, n), {newGame.left, newGame.top});
    }
    PlacePieces(screen, pictures, n, set);
    PlaceStacks(screen, pictures, set);
    if (n % 2 == 0) {
        // Even screens 0, 2 and 4 get banners 0, 1 and 2 (n / 2), wrapped by BannerCount.
        Blit(screen, Find(pictures, AssetGroup::Banner, n / 2 % BannerCount), BannerPosition);
    } else {
        // The third screen has two players chosen: "computer first" greyed.
        const bool twoPlayers = n == 3;
        Blit(screen, Find(pictures, AssetGroup::Dialog, 0), DialogOrigin);
        if (twoPlayers)
            Blit(screen, Find(pictures, AssetGroup::OptionDisabled, 0),
                 Moved(DialogOrigin, DisabledOptionOffset.x, DisabledOptionOffset.y));
        // Marks either the first or the second control, depending on the player choice, and always
        // control 3.
        for (const int control : {twoPlayers ? 1 : 0, 3}) {
            const ControlRect& box = DialogControlRects[static_cast<std::size_t>(control)];
            Blit(screen, Find(pictures, AssetGroup::DialogMark, 0),
                 Moved(DialogOrigin, box.left, box.top));
        }
    }
    // Even screens show cursor 0 and odd ones cursor 1, always at (560, 240).
    Blit(screen, Find(pictures, AssetGroup::Cursor, n % 2), {560, 240});
    return screen;
}

bool WriteSurface(cairo_surface_t* surface, const std::filesystem::path& file) {
    // True only when cairo reports success writing the PNG.
    return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteContactSheet(const std::vector<NamedPicture>& pictures,
                       const std::filesystem::path& file) {
    const std::vector<Section> sections = GroupForSheet(pictures);
    // The first pass measures the height, and the canvas is made exactly that tall.
    Canvas canvas(kSheetWidth, LayOut(nullptr, sections));
    SetColour(canvas.Context(), kSheetBackground);
    cairo_paint(canvas.Context());
    LayOut(canvas.Context(), sections);
    return WriteSurface(canvas.Surface(), file);
}

bool WritePreview(const std::vector<NamedPicture>& pictures, const std::filesystem::path& file) {
    constexpr int kColumns = 2;
    constexpr int kScreens = 6;
    // Two screens per row, with 8-pixel gutters around and between them. Screen n goes in column n
    // % 2 and row n / 2.
    Canvas canvas(kColumns * ScreenWidth + (kColumns + 1) * 8,
                  kScreens / kColumns * (ScreenHeight + 8) + 8);
    SetColour(canvas.Context(), kSheetBackground);
    cairo_paint(canvas.Context());
    for (int n = 0; n < kScreens; ++n) {
        SurfacePtr screen(PictureToSurface(ComposeScreen(pictures, n)));
        cairo_set_source_surface(canvas.Context(), screen.get(),
                                 8 + (n % kColumns) * (ScreenWidth + 8),
                                 8 + (n / kColumns) * (ScreenHeight + 8));
        cairo_paint(canvas.Context());
    }
    return WriteSurface(canvas.Surface(), file);
}

}  // namespace kelvaro::assetgen
