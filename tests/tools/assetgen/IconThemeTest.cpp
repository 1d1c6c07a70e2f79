// The desktop icons the build draws at every usual size for the icon theme.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tools/assetgen/Icon.h"

namespace kelvaro::assetgen {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::filesystem::path IconFile(const std::filesystem::path& theme, int size) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    return theme / name / "apps" / "kelvaro.png";
}

int AlphaAt(cairo_surface_t* surface, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// Every size is a PNG of that many pixels square, opaque in the middle and
// clear at the rounded corners, as the theme and the desktop expect.
TEST(IconTheme, TheBuildDrawsEverySizeSquareWithClearCorners) {
    for (const int size : kIconThemeSizes) {
        SCOPED_TRACE(size);
        const std::filesystem::path file = IconFile(KELVARO_ICON_THEME_DIR, size);
        SurfacePtr png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << file;
        ASSERT_EQ(cairo_image_surface_get_format(png.get()), CAIRO_FORMAT_ARGB32);
        EXPECT_EQ(cairo_image_surface_get_width(png.get()), size);
        EXPECT_EQ(cairo_image_surface_get_height(png.get()), size);
        EXPECT_EQ(AlphaAt(png.get(), size / 2, size / 2), 255);
        EXPECT_EQ(AlphaAt(png.get(), 0, 0), 0);
        EXPECT_EQ(AlphaAt(png.get(), size - 1, size - 1), 0);
    }
}

TEST(IconTheme, ReportsAFolderItCannotWrite) {
    const std::filesystem::path blocker =
        std::filesystem::temp_directory_path() / "kelvaro-icon-theme-blocker";
    std::ofstream(blocker) << "a file where the theme's folders would go";
    EXPECT_FALSE(WriteIconTheme(blocker));
    std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace kelvaro::assetgen
