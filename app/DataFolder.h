#pragma once

// The game reads its pictures (Bmp/) and sounds (snd/) relative to the
// current folder. So that it starts from any folder, the entry moves to the
// folder that holds them: the current one when it has Bmp/, else the
// program's own folder (the build tree), else the installed data folder
// beside it.

#include <filesystem>
#include <optional>

namespace kelvaro {

// The installed data folder relative to the program's folder (bin/ ->
// share/kelvaro), set by the build.
#ifndef KELVARO_DATA_FROM_BIN
#define KELVARO_DATA_FROM_BIN "../share/kelvaro"
#endif

// True when `folder` holds the pictures folder Bmp/.
bool HoldsGameData(const std::filesystem::path& folder);

// The first of the current folder, the program's folder and the installed
// data folder beside it that holds the game's data; none when none does.
std::optional<std::filesystem::path> FindDataFolder(const std::filesystem::path& current,
                                                    const std::filesystem::path& programFolder);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path ProgramFolder();

// Makes the folder with the game's data current. False when none was found
// (the game then runs without pictures and sounds, as with missing files).
bool EnterDataFolder();

}  // namespace kelvaro
