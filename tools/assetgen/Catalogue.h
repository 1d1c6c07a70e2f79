#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/AssetTable.h"
#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/Sounds.h"

namespace kelvaro::assetgen {

// One picture file of the asset set: the game's slot for it (size, hot
// spot, key), its path below the asset folder and how to draw it.
struct PictureSpec {
    AssetSpec slot;
    std::string name;  // "Bmp/B0.bmp"
    std::optional<Rgb> key;
    std::function<void(cairo_t*)> draw;
};

// One sound file of the asset set.
struct SoundSpec {
    std::string name;
    std::function<Sound()> make;
};

// Every picture the game loads, in its load order.
std::vector<PictureSpec> PictureCatalogue();

// The sound effects.
std::vector<SoundSpec> SoundCatalogue();

// Draws the picture at its slot size and applies its key.
Picture RenderPicture(const PictureSpec& spec);

struct NamedPicture {
    AssetSpec slot;
    std::string name;
    Picture picture;
};

// Every picture of the catalogue, drawn.
std::vector<NamedPicture> RenderAllPictures();

// Writes every picture and sound below the folder (Bmp/, snd/). False when
// a file could not be written.
bool WriteAssetSet(const std::filesystem::path& folder);

}  // namespace kelvaro::assetgen
