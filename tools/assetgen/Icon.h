#pragma once

#include <array>
#include <filesystem>

namespace kelvaro::assetgen {

// The window and desktop icon: a crimson and a black disc on a wooden tile.
bool WriteIconPng(const std::filesystem::path& file);  // 256 x 256

// The sizes, in pixels square, that desktops look for in an icon theme.
inline constexpr std::array<int, 8> kIconThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon drawn afresh at every size of kIconThemeSizes, laid out as an icon
// theme folder: FOLDER/NxN/apps/kelvaro.png.
bool WriteIconTheme(const std::filesystem::path& folder);

// A header with the icon at 64 x 64 as straight (not premultiplied) RGBA,
// rows from the top: kelvaro::kIconWidth, kIconHeight, kIconRgba.
bool WriteIconHeader(const std::filesystem::path& file);

}  // namespace kelvaro::assetgen
