#pragma once

// A stand-in asset set for tests and benchmarks: every picture of the asset
// table as a small solid-colour BMP, each in a colour of its own, with the
// top-left quarter in the picture's transparent colour when it has one.

#include <string>

#include "gfx/AssetTable.h"

namespace kelvaro {

// The colour of a picture in the fixture set; exact in 16 bits, never a key.
ColorRef FixtureColor(AssetGroup group, int set, int index);

// Writes the whole set under root/Bmp/, each picture stored at
// storedWidth x storedHeight (the loader scales it). False on a write error.
bool WriteFixtureAssets(const std::string& root, int storedWidth, int storedHeight);

// The path a table name has on this system: root/Bmp/<file>.
std::string FixturePath(const std::string& root, const std::string& tableName);

}  // namespace kelvaro
