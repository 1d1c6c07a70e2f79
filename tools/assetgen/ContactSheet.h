#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/Catalogue.h"

namespace kelvaro::assetgen {

// One PNG with every picture laid out under its name, transparent parts
// over a chequer, small pictures enlarged: the whole set to review at once.
bool WriteContactSheet(const std::vector<NamedPicture>& pictures,
                       const std::filesystem::path& file);

// Mock screens as the game composes them: each of the six backgrounds with
// a board, pieces on cells and in captured stacks, the selection mark, the
// difficulty icon, a banner or the dialog, and the cursor. Blits leave out
// key pixels the way the game does, by their 16-bit value.
bool WritePreview(const std::vector<NamedPicture>& pictures, const std::filesystem::path& file);

}  // namespace kelvaro::assetgen
