#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Pieces.h"

namespace kelvaro::assetgen {

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kMargin = 16;
constexpr int kLabelHeight = 16;
constexpr Rgb kSheetBackground{44, 46, 52};
constexpr Rgb kLabelColour{220, 222, 228};

struct Section {
    std::string title;
    double scale;
    std::vector<const NamedPicture*> items;
};

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Sorts pictures into sections by their file names; pieces set by set.
std::vector<Section> GroupForSheet(const std::vector<NamedPicture>& pictures) {
    std::vector<Section> sections = {{"Backgrounds", 0.5, {}},
                                     {"Boards", 1.0, {}},
                                     {"Dialog, banners", 1.0, {}},
                                     {"Cursors, marks, icons", 2.0, {}}};
    std::map<int, Section> pieceSets;
    for (const NamedPicture& p : pictures) {
        const std::string base = p.name.substr(p.name.find('/') + 1);
        if (StartsWith(base, "Bk")) {
            sections[0].items.push_back(&p);
        } else if (StartsWith(base, "Board")) {
            sections[1].items.push_back(&p);
        } else if (StartsWith(base, "Dlg") || StartsWith(base, "TABT.")) {
            sections[2].items.push_back(&p);
        } else if (p.picture.width == layout::kPieceWidth &&
                   p.picture.height == layout::kPieceHeight) {
            const int setIndex =
                static_cast<int>(std::string_view(kSetLetters, kPieceSets).find(base[0]));
            Section& set = pieceSets[setIndex];
            set.title = std::string("Pieces ") + base[0];
            set.scale = 2.0;
            set.items.push_back(&p);
        } else {
            sections[3].items.push_back(&p);
        }
    }
    for (auto& [letter, set] : pieceSets) {
        std::stable_sort(set.items.begin(), set.items.end(), [](const auto* a, const auto* b) {
            return std::stoi(a->name.substr(5)) < std::stoi(b->name.substr(5));
        });
        sections.push_back(set);
    }
    return sections;
}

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
    int y = kMargin;
    for (const Section& section : sections) {
        if (cr) {
            SelectFont(cr, Font::SansBold, 15);
            SetColour(cr, kLabelColour);
            cairo_move_to(cr, kMargin, y + 14);
            cairo_show_text(cr, section.title.c_str());
        }
        y += 24;
        int x = kMargin;
        int rowHeight = 0;
        for (const NamedPicture* item : section.items) {
            const int w = static_cast<int>(item->picture.width * section.scale);
            const int h = static_cast<int>(item->picture.height * section.scale);
            const int cellWidth = std::max(w, 96);
            if (x + cellWidth > kSheetWidth - kMargin) {
                x = kMargin;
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
        y += rowHeight + kLabelHeight + 20;
    }
    return y;
}

const Picture* Find(const std::vector<NamedPicture>& pictures, const std::string& name) {
    for (const NamedPicture& p : pictures)
        if (p.name == name) return &p.picture;
    return nullptr;
}

// Copies a picture onto the screen with its hot spot at (x, y), leaving out
// pixels whose 16-bit value is the key's.
void Blit(Picture& screen, const Picture* picture, int x, int y, int hotX, int hotY) {
    if (!picture) return;
    for (int py = 0; py < picture->height; ++py) {
        for (int px = 0; px < picture->width; ++px) {
            const int sx = x - hotX + px;
            const int sy = y - hotY + py;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            if (picture->IsKey(px, py)) continue;
            screen.pixels[static_cast<std::size_t>(sy * screen.width + sx)] = picture->At(px, py);
        }
    }
}

// One mock screen: scene n (0..5) with its own board and a piece set.
Picture ComposeScreen(const std::vector<NamedPicture>& pictures, int n) {
    using namespace layout;
    Picture screen{kScreenWidth, kScreenHeight, std::nullopt,
                   std::vector<Rgb>(kScreenWidth * kScreenHeight)};
    const int set = n % 4;
    Blit(screen, Find(pictures, "Bmp/Bk" + std::to_string(n + 1) + ".bmp"), 0, 0, 0, 0);
    Blit(screen, Find(pictures, "Bmp/Board" + std::to_string(n + 1) + ".bmp"), kBoardX, kBoardY, 0,
         0);
    Blit(screen, Find(pictures, "Bmp/diff" + std::to_string(n % 3 + 1) + ".bmp"), kDifficultyIconX,
         kDifficultyIconY, 0, 0);
    // A mid-game position: face-down pieces, some of each side face up, a
    // few empty cells.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const int cell = r * kCols + c;
            if ((cell * 7 + n) % 11 == 0) continue;
            const int number = (cell * 5 + n) % 3 == 0 ? 0 : (cell * 3 + n) % 14 + 1;
            Blit(screen, Find(pictures, PieceFileName(set, number)), CellCentreX(c), CellCentreY(r),
                 kPieceHotX, kPieceHotY);
        }
    }
    // Captured stacks: kind k has k - 1 pieces off the board (1..3).
    for (int k = 1; k <= 7; ++k) {
        const int count = std::min(k - 1, 3) + (k == 7 ? 2 : 0);
        for (int j = 0; j < count; ++j) {
            Blit(screen, Find(pictures, PieceFileName(set, k)), kStackX[k - 1],
                 kStackTopY - kStackStep * j, kPieceHotX, kPieceHotY);
            Blit(screen, Find(pictures, PieceFileName(set, 15 - k)), kStackX[k - 1],
                 kStackBottomY - kStackStep * j, kPieceHotX, kPieceHotY);
        }
    }
    Blit(screen, Find(pictures, "Bmp/Select.bmp"), CellCentreX(2), CellCentreY(1), 22, 24);
    if (n % 2 == 0) {
        Blit(screen, Find(pictures, "Bmp/Dlg" + std::to_string(n / 2 % 3 + 1) + ".bmp"), 320, 200,
             100, 25);
    } else {
        Blit(screen, Find(pictures, "Bmp/TABT.bmp"), kDialogX, kDialogY, 0, 0);
        const Picture* mark = Find(pictures, "Bmp/TABTSel.bmp");
        Blit(screen, mark, kDialogX + kDialogControls[0].left, kDialogY + kDialogControls[0].top, 0,
             0);
        Blit(screen, mark, kDialogX + kDialogControls[3].left, kDialogY + kDialogControls[3].top, 0,
             0);
    }
    Blit(screen, Find(pictures, n % 2 == 0 ? "Bmp/arrow.bmp" : "Bmp/arrow1.bmp"), 560, 240, 1, 1);
    return screen;
}

bool WriteSurface(cairo_surface_t* surface, const std::filesystem::path& file) {
    return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteContactSheet(const std::vector<NamedPicture>& pictures,
                       const std::filesystem::path& file) {
    const std::vector<Section> sections = GroupForSheet(pictures);
    Canvas canvas(kSheetWidth, LayOut(nullptr, sections));
    SetColour(canvas.Context(), kSheetBackground);
    cairo_paint(canvas.Context());
    LayOut(canvas.Context(), sections);
    return WriteSurface(canvas.Surface(), file);
}

bool WritePreview(const std::vector<NamedPicture>& pictures, const std::filesystem::path& file) {
    using namespace layout;
    constexpr int kColumns = 2;
    constexpr int kScreens = 6;
    Canvas canvas(kColumns * kScreenWidth + (kColumns + 1) * 8,
                  kScreens / kColumns * (kScreenHeight + 8) + 8);
    SetColour(canvas.Context(), kSheetBackground);
    cairo_paint(canvas.Context());
    for (int n = 0; n < kScreens; ++n) {
        SurfacePtr screen(PictureToSurface(ComposeScreen(pictures, n)));
        cairo_set_source_surface(canvas.Context(), screen.get(),
                                 8 + (n % kColumns) * (kScreenWidth + 8),
                                 8 + (n / kColumns) * (kScreenHeight + 8));
        cairo_paint(canvas.Context());
    }
    return WriteSurface(canvas.Surface(), file);
}

}  // namespace kelvaro::assetgen
