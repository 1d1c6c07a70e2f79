#include "gfx/testing/FixtureAssets.h"

#include <filesystem>

#include "gfx/BmpWriter.h"
#include "platform/video/Bitmap.h"

namespace kelvaro {

ColorRef FixtureColor(AssetGroup group, int set, int index) {
    int ordinal = 0;
    for (const AssetSpec& spec : AssetLoadOrder()) {
        if (spec.group == group && spec.set == set && spec.index == index) break;
        ++ordinal;
    }
    // Red from the ordinal, green never 0 or full, blue a fixed middle value:
    // distinct for every picture of the table (up to 32 x 56) and far from
    // the key colours and the grey.
    const auto r5 = static_cast<std::uint8_t>(ordinal % 32);
    const auto g6 = static_cast<std::uint8_t>(8 + ordinal / 32);
    return Rgb(static_cast<std::uint8_t>(r5 << 3), static_cast<std::uint8_t>(g6 << 2),
               static_cast<std::uint8_t>(7 << 3));
}

std::string FixturePath(const std::string& root, const std::string& tableName) {
    return root + "/" + NormalizePath(tableName);
}

bool WriteFixtureAssets(const std::string& root, int storedWidth, int storedHeight) {
    std::error_code error;
    std::filesystem::create_directories(root + "/Bmp", error);
    if (error) return false;
    for (const AssetSpec& spec : AssetLoadOrder()) {
        const ColorRef color = FixtureColor(spec.group, spec.set, spec.index);
        const bool keyed = spec.colorKey != NoColorKey;
        const auto bytes =
            EncodeBmp24(storedWidth, storedHeight, [&](std::int32_t x, std::int32_t y) {
                const bool corner = x < storedWidth / 4 && y < storedHeight / 4;
                return keyed && corner ? spec.colorKey : color;
            });
        if (!WriteFileBytes(FixturePath(root, spec.fileName), bytes)) return false;
    }
    return true;
}

}  // namespace kelvaro
