#include "tools/assetgen/Catalogue.h"

#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/Boards.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FileFormats.h"
#include "tools/assetgen/Interface.h"
#include "tools/assetgen/Layout.h"
#include "tools/assetgen/Pieces.h"
#include "tools/assetgen/Scenes.h"

namespace kelvaro::assetgen {

namespace {

void AddPieces(std::vector<PictureSpec>& out) {
    for (int number = 0; number < kPieceNumbers; ++number) {
        for (int set = 0; set < kPieceSets; ++set) {
            out.push_back({PieceFileName(set, number), layout::kPieceWidth, layout::kPieceHeight,
                           PieceKey(set, number),
                           [set, number](cairo_t* cr) { DrawPiece(cr, set, number); }});
        }
    }
}

// Pictures numbered from 1 in their file names: prefix + (i + 1) + ".bmp".
void AddNumbered(std::vector<PictureSpec>& out, const std::string& prefix, int count, int width,
                 int height, Key key, void (*draw)(cairo_t*, int)) {
    for (int i = 0; i < count; ++i) {
        out.push_back({"Bmp/" + prefix + std::to_string(i + 1) + ".bmp", width, height, key,
                       [draw, i](cairo_t* cr) { draw(cr, i); }});
    }
}

}  // namespace

std::vector<PictureSpec> PictureCatalogue() {
    using namespace layout;
    std::vector<PictureSpec> out;
    out.push_back({"Bmp/arrow.bmp", kCursorSize, kCursorSize, Key::Red,
                   [](cairo_t* cr) { DrawCursor(cr, 0); }});
    out.push_back({"Bmp/arrow1.bmp", kCursorSize, kCursorSize, Key::Blue,
                   [](cairo_t* cr) { DrawCursor(cr, 1); }});
    AddNumbered(out, "Bk", kSceneCount, kScreenWidth, kScreenHeight, Key::None, DrawBackground);
    AddNumbered(out, "Board", kBoardCount, kBoardWidth, kBoardHeight, Key::None, DrawBoard);
    AddPieces(out);
    out.push_back({"Bmp/Select.bmp", kSelectWidth, kSelectHeight, Key::Green, DrawSelectMark});
    AddNumbered(out, "Dlg", kBannerCount, kBannerWidth, kBannerHeight, Key::Blue, DrawBanner);
    AddNumbered(out, "diff", kDifficultyLevels, kDifficultyWidth, kDifficultyHeight, Key::None,
                DrawDifficultyIcon);
    out.push_back({"Bmp/TABT.bmp", kDialogWidth, kDialogHeight, Key::None, DrawDialog});
    out.push_back({"Bmp/TABTSel.bmp", kDialogMarkSize, kDialogMarkSize, Key::Blue, DrawDialogMark});
    return out;
}

std::vector<SoundSpec> SoundCatalogue() {
    return {
        {"snd/Btn.WAV", ButtonClick}, {"snd/Turn.WAV", PieceSetDown}, {"snd/Move.WAV", PieceFlip}};
}

Picture RenderPicture(const PictureSpec& spec) {
    Canvas canvas(spec.width, spec.height);
    spec.draw(canvas.Context());
    return CapturePicture(canvas.Surface(), KeyColour(spec.key));
}

std::vector<NamedPicture> RenderAllPictures() {
    std::vector<NamedPicture> out;
    for (const PictureSpec& spec : PictureCatalogue())
        out.push_back({spec.name, RenderPicture(spec)});
    return out;
}

bool WriteAssetSet(const std::filesystem::path& folder) {
    bool ok = true;
    for (const PictureSpec& spec : PictureCatalogue())
        ok &= WriteFileBytes(folder / spec.name, EncodeBmp(RenderPicture(spec)));
    for (const SoundSpec& spec : SoundCatalogue()) {
        const Sound sound = spec.make();
        ok &= WriteFileBytes(folder / spec.name,
                             EncodeWave(sound.samples, sound.channels, sound.sampleRate));
    }
    return ok;
}

}  // namespace kelvaro::assetgen
