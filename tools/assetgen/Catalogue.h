#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/Sounds.h"

namespace kelvaro::assetgen {

// One picture file of the asset set: its path below the asset folder, its
// size, its transparent colour and how to draw it.
struct PictureSpec {
    std::string name;
    int width = 0;
    int height = 0;
    Key key = Key::None;
    std::function<void(cairo_t*)> draw;
};

// One sound file of the asset set.
struct SoundSpec {
    std::string name;
    std::function<Sound()> make;
};

// Every picture the game reads, in the order it loads them.
std::vector<PictureSpec> PictureCatalogue();

// The three sound effects.
std::vector<SoundSpec> SoundCatalogue();

// Draws the picture and applies its key.
Picture RenderPicture(const PictureSpec& spec);

struct NamedPicture {
    std::string name;
    Picture picture;
};

// Every picture of the catalogue, drawn.
std::vector<NamedPicture> RenderAllPictures();

// Writes every picture and sound below the folder (Bmp/, snd/). False when
// a file could not be written.
bool WriteAssetSet(const std::filesystem::path& folder);

}  // namespace kelvaro::assetgen
