// The asset set read the way the game reads it: every picture of the
// game's own table through its Image loader, every sound through its WAVE
// reader, from the folder the build puts beside the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "gfx/AssetTable.h"
#include "gfx/Image.h"
#include "platform/PlatformResult.h"
#include "platform/video/Screen.h"
#include "sound/SoundSet.h"
#include "sound/WaveFile.h"

namespace kelvaro {
namespace {

constexpr ColorRef kMarker = Rgb(255, 0, 255);  // a colour no picture uses

class ProgramLoaders : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Headless: no screen and no sound card are needed to load files.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(KELVARO_ASSET_DIR);
        ASSERT_EQ(OpenOffscreenScreen(screen_), PlatformOk);
    }

    void TearDown() override { std::filesystem::current_path(previous_); }

    // A surface of the given size filled with the marker colour.
    SurfacePtr MarkedSurface(std::int32_t width, std::int32_t height) {
        SurfacePtr surface;
        EXPECT_EQ(screen_->CreateSurface(width, height, surface), PlatformOk);
        if (!surface) return surface;
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x) surface->WritePixel(x, y, kMarker);
        return surface;
    }

    bool ShowsMarker(const SurfacePtr& surface, std::int32_t x, std::int32_t y) {
        ColorRef colour = 0;
        EXPECT_EQ(surface->ReadPixel(x, y, colour), PlatformOk);
        return PackRgb565(colour) == PackRgb565(kMarker);
    }

    ScreenPtr screen_;
    std::filesystem::path previous_;
};

// Each picture loads at its slot size. Keyed ones, blitted over a marked
// surface, leave their far corner out and show their hot spot, or their
// middle when they are placed by their corner; the selection mark, the
// last-move marks and the hover rim leave their middle out so that what lies
// under them shows through.
TEST_F(ProgramLoaders, EveryPictureLoadsThroughImageWithItsKey) {
    for (const AssetSpec& spec : AssetLoadOrder()) {
        const Image image(screen_, spec.fileName.c_str(), spec.width, spec.height, spec.hotX,
                          spec.hotY, spec.colorKey);
        ASSERT_FALSE(image.IsEmpty()) << spec.fileName;
        EXPECT_EQ(image.GetSurface()->Width(), spec.width) << spec.fileName;
        EXPECT_EQ(image.GetSurface()->Height(), spec.height) << spec.fileName;
        if (spec.colorKey == NoColorKey) continue;

        const SurfacePtr target = MarkedSurface(spec.width, spec.height);
        ASSERT_TRUE(target) << spec.fileName;
        ASSERT_TRUE(image.Blit(target, spec.hotX, spec.hotY)) << spec.fileName;
        EXPECT_TRUE(ShowsMarker(target, spec.width - 1, spec.height - 1)) << spec.fileName;
        const bool byCorner = spec.hotX == 0 && spec.hotY == 0;
        const std::int32_t x = byCorner ? spec.width / 2 : spec.hotX;
        const std::int32_t y = byCorner ? spec.height / 2 : spec.hotY;
        const bool clearMiddle = spec.group == AssetGroup::Select ||
                                 spec.group == AssetGroup::LastMoveMark ||
                                 spec.group == AssetGroup::ButtonHover;
        EXPECT_EQ(ShowsMarker(target, x, y), clearMiddle) << spec.fileName;
    }
}

TEST_F(ProgramLoaders, EverySoundLoadsThroughWaveFile) {
    for (const char* path : kEffectPaths) {
        WaveFile reader;
        std::unique_ptr<std::uint8_t[]> data;
        std::uint32_t count = 0;
        ASSERT_EQ(reader.LoadAll(path, data, count), PlatformOk) << path;
        EXPECT_GT(count, 0u) << path;
        EXPECT_EQ(reader.format.Tag(), 1) << path;
        EXPECT_EQ(reader.format.SamplesPerSecond(), 22050u) << path;
        EXPECT_EQ(reader.format.BitsPerSample(), 16) << path;
        EXPECT_EQ(count % reader.format.BlockAlign(), 0u) << path;
    }
}

}  // namespace
}  // namespace kelvaro
