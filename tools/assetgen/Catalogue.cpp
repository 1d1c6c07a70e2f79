/*
 * Binds the game's asset table to the drawing code. PictureCatalogue walks AssetLoadOrder and
 * turns each slot into a PictureSpec with a slash path, an optional colour key and a drawing
 * closure. RenderPicture draws one spec onto a fresh transparent canvas of the slot's size and
 * captures it with the key. WriteAssetSet encodes each picture as BMP and each sound as WAVE below
 * one folder.
 */
#include "tools/assetgen/Catalogue.h"

#include <algorithm>

#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/Boards.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FileFormats.h"
#include "tools/assetgen/Interface.h"
#include "tools/assetgen/Pieces.h"

namespace kelvaro::assetgen {

namespace {

// Index and set are copied into the closures, so they stay valid after the slot is gone. Button
// looks reuse slot fields: ButtonHover passes index as the background, and ButtonPressed passes
// set as the background and index as the button.
std::function<void(cairo_t*)> DrawingFor(const AssetSpec& slot) {
    const int index = slot.index;
    const int set = slot.set;
    switch (slot.group) {
        case AssetGroup::Cursor:
            return [index](cairo_t* cr) { DrawCursor(cr, index); };
        case AssetGroup::Background:
            return [index](cairo_t* cr) { DrawBackground(cr, index); };
        case AssetGroup::BoardPicture:
            return [index](cairo_t* cr) { DrawBoard(cr, index); };
        case AssetGroup::Piece:
            return [set, index](cairo_t* cr) { DrawPiece(cr, set, index); };
        case AssetGroup::Select:
            // Single-picture groups hand back their draw function directly; their index is not
            // used.
            return DrawSelectMark;
        case AssetGroup::Banner:
            return [index](cairo_t* cr) { DrawBanner(cr, index); };
        case AssetGroup::Difficulty:
            return [index](cairo_t* cr) { DrawDifficultyIcon(cr, index); };
        case AssetGroup::Dialog:
            return DrawDialog;
        case AssetGroup::DialogMark:
            return DrawDialogMark;
        case AssetGroup::SideMarker:
            return [set, index](cairo_t* cr) { DrawSideMarker(cr, set, index); };
        case AssetGroup::LastMoveMark:
            return [index](cairo_t* cr) { DrawLastMoveMark(cr, index); };
        case AssetGroup::ButtonHover:
            return [index](cairo_t* cr) { DrawButtonHover(cr, index); };
        case AssetGroup::ButtonPressed:
            return [set, index](cairo_t* cr) { DrawButtonPressed(cr, set, index); };
        case AssetGroup::OptionDisabled:
            return DrawDisabledOption;
    }
    // A group not listed draws nothing, which leaves the picture fully transparent.
    return [](cairo_t*) {};
}

// The game names files with backslashes; on disk they are folders.
std::string FolderPath(std::string name) {
    // For example "Bmp\B0.bmp" becomes "Bmp/B0.bmp".
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::optional<Rgb> KeyOf(ColorRef colour) {
    // NoColorKey marks a slot without a key. Any other value is split into its three channels.
    if (colour == NoColorKey) return std::nullopt;
    return Rgb{RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

}  // namespace

std::vector<PictureSpec> PictureCatalogue() {
    std::vector<PictureSpec> out;
    // Keeps AssetLoadOrder's order, so the catalogue matches the game's load order entry for
    // entry.
    for (const AssetSpec& slot : AssetLoadOrder())
        out.push_back({slot, FolderPath(slot.fileName), KeyOf(slot.colorKey), DrawingFor(slot)});
    return out;
}

std::vector<SoundSpec> SoundCatalogue() {
    // These paths already use forward slashes and go through no conversion.
    return {{"snd/Btn.WAV", ButtonClick},
            {"snd/Turn.WAV", PieceSetDown},
            {"snd/Move.WAV", PieceFlip},
            {"snd/No.WAV", Refusal}};
}

Picture RenderPicture(const PictureSpec& spec) {
    Canvas canvas(spec.slot.width, spec.slot.height);
    // The canvas starts fully transparent, so any pixel the drawing leaves untouched is still
    // transparent when captured.
    spec.draw(canvas.Context());
    return CapturePicture(canvas.Surface(), spec.key);
}

std::vector<NamedPicture> RenderAllPictures() {
    std::vector<NamedPicture> out;
    for (const PictureSpec& spec : PictureCatalogue())
        out.push_back({spec.slot, spec.name, RenderPicture(spec)});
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
