#pragma once

#include <filesystem>

namespace kelvaro::assetgen {

// The window and desktop icon: a crimson and a black disc on a wooden tile.
bool WriteIconPng(const std::filesystem::path& file);  // 256 x 256

// A header with the icon at 64 x 64 as straight (not premultiplied) RGBA,
// rows from the top: kelvaro::kIconWidth, kIconHeight, kIconRgba.
bool WriteIconHeader(const std::filesystem::path& file);

}  // namespace kelvaro::assetgen
