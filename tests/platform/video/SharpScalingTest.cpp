// Full screen at a size that is no whole multiple of the picture must still
// look crisp: a one-pixel line of the picture may blur by at most one screen
// pixel at each edge (whole-factor nearest scaling, then the small rest
// smoothed), never smeared over several as plain linear scaling does.
// Measured on what the renderer really drew, read back from the window.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "gfx/DisplayDevice.h"

namespace kelvaro {
namespace {

constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;
constexpr int LineColumn = 321;  // an odd column: at 1.5x it falls between screen pixels

struct ScaleCase {
    const char* name;
    int outputWidth;
    int outputHeight;
};

// How one picture line looks across a screen row.
struct LineProfile {
    int full = 0;     // screen pixels at (nearly) the line's full brightness
    int partial = 0;  // pixels between background and line: the blurred edge
};

// The green channel of every pixel of the middle screen row.
std::vector<int> MiddleRow(SDL_Renderer* renderer, int width, int height) {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    const SDL_Rect rect{0, height / 2, width, 1};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, row.data(), width * 4) !=
        0) {
        return {};
    }
    std::vector<int> green;
    for (const std::uint32_t pixel : row) green.push_back(static_cast<int>((pixel >> 8) & 0xFF));
    return green;
}

LineProfile Profile(const std::vector<int>& green) {
    LineProfile profile;
    for (const int value : green) {
        if (value >= 230) {
            ++profile.full;
        } else if (value > 25) {
            ++profile.partial;
        }
    }
    return profile;
}

class SharpScalingTest : public ::testing::TestWithParam<ScaleCase> {
  protected:
    void SetUp() override {
        test::ResetPlatform();
        SetScreenFramePacing(false);
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(SetFullscreen(window, false));
        native = SDL_GetWindowFromID(test::NewestWindowId());
        ASSERT_NE(native, nullptr);
        SDL_SetWindowSize(native, GetParam().outputWidth, GetParam().outputHeight);
        device = std::make_unique<DisplayDevice>(window, PictureWidth, PictureHeight);
        ASSERT_NE(device->GetBackBuffer(), nullptr);
        test::HandleAll();
    }
    void TearDown() override {
        device.reset();
        if (IsWindow(window)) DestroyWindow(window);
        SetScreenFramePacing(true);
        test::ResetPlatform();
    }

    WindowHandle window = nullptr;
    SDL_Window* native = nullptr;
    std::unique_ptr<DisplayDevice> device;
};

TEST_P(SharpScalingTest, AOnePixelLineBlursByAtMostOnePixelAtEachEdge) {
    const SurfacePtr& back = device->GetBackBuffer();
    test::FillSurface(back, 0);
    for (int y = 0; y < PictureHeight; ++y) {
        ASSERT_EQ(back->WritePixel(LineColumn, y, Rgb(255, 255, 255)), PlatformOk);
    }
    ASSERT_EQ(device->Present(), PlatformOk);

    int width = 0;
    int height = 0;
    SDL_Renderer* renderer = SDL_GetRenderer(native);
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0);
    ASSERT_EQ(width, GetParam().outputWidth);
    const LineProfile profile = Profile(MiddleRow(renderer, width, height));
    const double scale = std::min(static_cast<double>(width) / PictureWidth,
                                  static_cast<double>(height) / PictureHeight);
    RecordProperty("edge_pixels", profile.partial);
    RecordProperty("full_pixels", profile.full);
    EXPECT_LE(profile.partial, 2) << "the line's edges are smeared";
    EXPECT_GE(profile.full, static_cast<int>(scale) - 1) << "the line lost its body";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharpScalingTest,
                         ::testing::Values(ScaleCase{"OneAndAHalf", 960, 720},
                                           ScaleCase{"TwoAndAQuarter", 1440, 1080},
                                           ScaleCase{"FullHd", 1920, 1080},
                                           ScaleCase{"Twice", 1280, 960}),
                         test::CaseName{});

}  // namespace
}  // namespace kelvaro
