/*
 * Finds and enters the folder holding Bmp/, trying the current folder, then the program's folder,
 * then the installed folder relative to it. Filesystem errors are taken through error_code
 * overloads and count as nothing found rather than throwing.
 */
#include "app/DataFolder.h"

#include <system_error>

namespace kelvaro {

namespace fs = std::filesystem;

bool HoldsGameData(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder / "Bmp", error);
}

std::optional<fs::path> FindDataFolder(const fs::path& current, const fs::path& programFolder) {
    if (HoldsGameData(current)) return current;
    if (programFolder.empty()) return std::nullopt;
    // The match comes back lexically normalised, so /x/bin/../share/kelvaro is returned as
    // /x/share/kelvaro.
    for (const fs::path& candidate : {programFolder, programFolder / KELVARO_DATA_FROM_BIN}) {
        if (HoldsGameData(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}

bool EnterDataFolder() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const std::optional<fs::path> folder =
        FindDataFolder(error ? fs::path() : current, ProgramFolder());
    if (!folder) return false;
    // When the data folder is already current, no folder change is needed.
    if (*folder == current) return true;
    fs::current_path(*folder, error);
    return !error;
}

}  // namespace kelvaro
