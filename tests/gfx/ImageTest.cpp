// Pictures: loading, scaling, colour keys and the blit's placement rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "gfx/BmpWriter.h"
#include "gfx/DisplayDevice.h"
#include "gfx/Image.h"
#include "platform/video/testing/ScreenTestHooks.h"
#include "tests/platform/video/TestSupport.h"

namespace kelvaro {
namespace {

using test::PixelAt;

// Every test fills the back buffer with Paper, so any pixel still reading Paper was left untouched
// by the blit.
constexpr ColorRef Paper = Rgb(0, 64, 0);  // the back buffer before each blit
constexpr ColorRef Ink = Rgb(200, 100, 40);

class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetPlatform();
        folder.Enter();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        device = std::make_unique<DisplayDevice>(window, 640, 480);
        ASSERT_NE(device->GetBackBuffer(), nullptr);
        // The fill is packed to RGB565, the back buffer's pixel form, so comparisons below use
        // packed values too.
        test::FillSurface(device->GetBackBuffer(), PackRgb565(Paper));
    }

    void TearDown() override {
        device.reset();
        DestroyWindow(window);
        test::ResetPlatform();
    }

    const SurfacePtr& Back() const { return device->GetBackBuffer(); }
    Pixel565 At(int x, int y) const { return PixelAt(Back(), x, y); }

    // Writes Bmp/<name> as a 24-bit picture and loads it back by its
    // backslash name.
    std::unique_ptr<Image> Make(const std::string& name, int storedW, int storedH, int w, int h,
                                int hotX, int hotY, ColorRef key, const PixelColorFn& colorAt) {
        // create_directories does nothing when Bmp already exists, so calling Make repeatedly is
        // fine.
        std::filesystem::create_directories("Bmp");
        EXPECT_TRUE(WriteFileBytes("Bmp/" + name, EncodeBmp24(storedW, storedH, colorAt)));
        // The file is written under "Bmp/", while Image receives the table's backslash form. These
        // tests pass only if the loader turns that form into a path it can open.
        const std::string tableName = "Bmp\\" + name;
        return std::make_unique<Image>(device->GetScreen(), tableName.c_str(), w, h, hotX, hotY,
                                       key);
    }

    // The stored size equals the asked size, so nothing is scaled, and there is no key, so every
    // pixel is drawn in Ink.
    std::unique_ptr<Image> Solid(int w, int h, int hotX, int hotY) {
        return Make("solid.bmp", w, h, w, h, hotX, hotY, NoColorKey, [](int, int) { return Ink; });
    }

    test::TempFolder folder;
    WindowHandle window = nullptr;
    std::unique_ptr<DisplayDevice> device;
};

// The hot spot is subtracted from the point. X starts at 80 - 20 = 60 and ends at 60 + 40 - 1 =
// 99. Y starts at 148 - 22 = 126 and ends at 126 + 45 - 1 = 170.
TEST_F(ImageTest, HotSpotLandsOnThePoint) {
    auto piece = Solid(40, 45, 20, 22);
    ASSERT_TRUE(piece->Blit(Back(), 80, 148));
    // Covers x 60..99 and y 126..170, nothing around it.
    for (auto [x, y] : {std::pair{60, 126}, {99, 126}, {60, 170}, {99, 170}}) {
        EXPECT_EQ(At(x, y), PackRgb565(Ink)) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{59, 126}, {100, 126}, {60, 125}, {60, 171}}) {
        EXPECT_EQ(At(x, y), PackRgb565(Paper)) << x << "," << y;
    }
}

// With y = -4 and hot spot 0, picture rows 0..3 fall above the screen. Rows 4..9 land on screen
// rows 0..5, and screen row 6 keeps the Paper.
TEST_F(ImageTest, RowsAboveTheTopAreCutOff) {
    // Row r of the picture is red r * 20: which rows landed shows the cut.
    auto striped = Make("rows.bmp", 10, 10, 10, 10, 0, 0, NoColorKey, [](int, int y) {
        // Red 8 + 20 * y gives each row a red that stays distinct after packing to five bits, from
        // 8 for row 0 to 188 for row 9.
        return Rgb(static_cast<std::uint8_t>(8 + 20 * y), 0, 0);
    });
    ASSERT_TRUE(striped->Blit(Back(), 5, -4));
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(At(5, y), PackRgb565(Rgb(static_cast<std::uint8_t>(8 + 20 * (y + 4)), 0, 0)));
    }
    EXPECT_EQ(At(5, 6), PackRgb565(Paper));

    const auto before = test::Snapshot(Back());
    // At y = -10 the picture spans rows -10..-1, so none of it is on screen. Blit returns false
    // and the snapshot must not change.
    EXPECT_FALSE(striped->Blit(Back(), 5, -10));  // wholly above the screen
    EXPECT_EQ(test::Snapshot(Back()), before);
}

struct EdgeCase {
    const char* name;
    int x;
    int y;
    bool drawn;
};

class ImageEdgeTest : public ImageTest, public ::testing::WithParamInterface<EdgeCase> {};

// A 25 x 25 picture with hot spot (1, 1), like the cursor: clipped at every
// edge, drawn while any of it lies on the screen.
TEST_P(ImageEdgeTest, WhatLiesOnTheScreenIsDrawn) {
    // With hot spot (1, 1), a picture at x covers columns x - 1 .. x + 23. At x = -20 it spans
    // -21..3 and is partly shown, while at x = -24 it ends at -1 and is wholly off. At x = 640 it
    // starts on column 639, and at x = 641 it starts on 640, past the last column. Rows follow the
    // same rule, with 480 shown and 481 not.
    auto cursor = Solid(25, 25, 1, 1);
    const auto before = test::Snapshot(Back());
    EXPECT_EQ(cursor->Blit(Back(), GetParam().x, GetParam().y), GetParam().drawn);
    // The whole buffer is compared, so Blit's return value must match whether any pixel actually
    // changed.
    EXPECT_EQ(test::Snapshot(Back()) != before, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ImageEdgeTest,
    ::testing::Values(
        EdgeCase{"LeftEdge", 1, 100, true}, EdgeCase{"CutAtTheLeft", -20, 100, true},
        EdgeCase{"WhollyLeft", -24, 100, false}, EdgeCase{"RightEdge", 616, 100, true},
        EdgeCase{"CutAtTheRight", 617, 100, true}, EdgeCase{"LastColumn", 640, 100, true},
        EdgeCase{"WhollyRight", 641, 100, false}, EdgeCase{"CutAtTheBottom", 100, 457, true},
        EdgeCase{"LastRow", 100, 480, true}, EdgeCase{"WhollyBelow", 100, 481, false},
        EdgeCase{"TheCorner", 640, 480, true}, EdgeCase{"FarOff", -100000, 2000000000, false}),
    test::CaseName());

TEST_F(ImageTest, StoredSizeIsScaledToTheAskedSize) {
    // 4 x 2 stored, left half Ink, right half another colour, asked 40 x 30.
    const ColorRef right = Rgb(16, 32, 240);
    // 4 x 2 stored and asked 40 x 30, so each stored column becomes ten columns. Stored columns
    // 0..1 (Ink) cover x 0..19 and columns 2..3 cover 20..39. Column 40 keeps the Paper.
    auto scaled = Make("halves.bmp", 4, 2, 40, 30, 0, 0, NoColorKey,
                       [&](int x, int) { return x < 2 ? Ink : right; });
    ASSERT_FALSE(scaled->IsEmpty());
    EXPECT_EQ(scaled->GetSurface()->Width(), 40);
    EXPECT_EQ(scaled->GetSurface()->Height(), 30);
    ASSERT_TRUE(scaled->Blit(Back(), 0, 0));
    EXPECT_EQ(At(19, 29), PackRgb565(Ink));
    EXPECT_EQ(At(20, 0), PackRgb565(right));
    EXPECT_EQ(At(39, 29), PackRgb565(right));
    EXPECT_EQ(At(40, 0), PackRgb565(Paper));
}

TEST_F(ImageTest, PalettePicturesLoadToo) {
    std::filesystem::create_directories("Bmp");
    const std::vector<ColorRef> palette{Ink, Rgb(0, 0, 255)};
    // An 8-bit palette picture whose middle column uses palette entry 1, the blue.
    ASSERT_TRUE(WriteFileBytes("Bmp/pal.bmp", EncodeBmp8(3, 2, palette, [](int x, int) {
                                   return static_cast<std::uint8_t>(x == 1 ? 1 : 0);
                               })));
    // Blue is the key, so the middle column must come out transparent once the palette is applied.
    Image keyed(device->GetScreen(), "Bmp\\pal.bmp", 3, 2, 0, 0, Rgb(0, 0, 255));
    ASSERT_TRUE(keyed.Blit(Back(), 0, 0));
    EXPECT_EQ(At(0, 0), PackRgb565(Ink));
    EXPECT_EQ(At(1, 1), PackRgb565(Paper));  // the blue middle column is transparent
    EXPECT_EQ(At(2, 1), PackRgb565(Ink));
}

struct KeyCase {
    const char* name;
    ColorRef key;
    ColorRef pixel;
    bool transparent;
};

class ImageKeyTest : public ImageTest, public ::testing::WithParamInterface<KeyCase> {};

// One-pixel pictures: the key is matched through the surface's single pixel.
TEST_P(ImageKeyTest, KeyComparesSixteenBitValues) {
    const KeyCase& c = GetParam();
    // Key and pixel are compared as RGB565. Rgb(250, 3, 5) packs to red 31, green 0, blue 0, the
    // same as pure red, so it is keyed. Rgb(240, 0, 0) packs to red 30 and is drawn.
    auto dot = Make("dot.bmp", 1, 1, 1, 1, 0, 0, c.key, [&](int, int) { return c.pixel; });
    ASSERT_TRUE(dot->Blit(Back(), 7, 7));
    EXPECT_EQ(At(7, 7), c.transparent ? PackRgb565(Paper) : PackRgb565(c.pixel));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ImageKeyTest,
    ::testing::Values(KeyCase{"ExactKey", Rgb(255, 0, 0), Rgb(255, 0, 0), true},
                      KeyCase{"BelowSixteenBits", Rgb(255, 0, 0), Rgb(250, 3, 5), true},
                      KeyCase{"OneStepAway", Rgb(255, 0, 0), Rgb(240, 0, 0), false},
                      KeyCase{"KeyAbsent", Rgb(0, 0, 255), Rgb(255, 0, 0), false},
                      KeyCase{"GreyIsNeverAKey", NoColorKey, Rgb(66, 66, 66), false}),
    test::CaseName());

TEST_F(ImageTest, MissingFileLeavesTheImageEmpty) {
    // A missing file leaves the image empty. Blit on it returns false and the buffer stays exactly
    // as it was.
    Image missing(device->GetScreen(), "Bmp\\absent.bmp", 40, 45, 20, 22, NoColorKey);
    EXPECT_TRUE(missing.IsEmpty());
    const auto before = test::Snapshot(Back());
    EXPECT_FALSE(missing.Blit(Back(), 80, 148));
    EXPECT_EQ(test::Snapshot(Back()), before);
}

TEST_F(ImageTest, NotAPictureLeavesTheImageEmpty) {
    std::filesystem::create_directories("Bmp");
    // Five bytes of text are not a bitmap, so the image stays empty instead of failing later.
    ASSERT_TRUE(WriteFileBytes("Bmp/text.bmp", {'h', 'e', 'l', 'l', 'o'}));
    EXPECT_TRUE(Image(device->GetScreen(), "Bmp\\text.bmp", 4, 4, 0, 0, NoColorKey).IsEmpty());
    // A header declaring a picture far larger than any the game uses.
    auto huge = EncodeBmp24(1, 1, [](int, int) { return Ink; });
    // The width field of a bitmap's info header starts at byte 18. Setting bytes 18..20 to 0xFF
    // makes the declared width enormous, and such a header must leave the image empty.
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF;
    ASSERT_TRUE(WriteFileBytes("Bmp/huge.bmp", huge));
    EXPECT_TRUE(Image(device->GetScreen(), "Bmp\\huge.bmp", 4, 4, 0, 0, NoColorKey).IsEmpty());
}

TEST_F(ImageTest, NoScreenDeviceMakesNoSurface) {
    auto loaded = Solid(4, 4, 0, 0);
    ASSERT_FALSE(loaded->IsEmpty());
    // The same file that just loaded gives an empty image when there is no screen to make a
    // surface on.
    Image orphan(nullptr, "Bmp\\solid.bmp", 4, 4, 0, 0, NoColorKey);
    EXPECT_TRUE(orphan.IsEmpty());
}

TEST_F(ImageTest, LostBackBufferTakesNoBlitsUntilPresentRestoresIt) {
    auto piece = Solid(40, 45, 20, 22);
    // After the simulated reset, the lost back buffer refuses blits. Present restores it, and the
    // next blit lands.
    ScreenSimulateReset(false);
    EXPECT_FALSE(piece->Blit(Back(), 80, 148));
    EXPECT_EQ(device->Present(), PlatformOk);
    EXPECT_TRUE(piece->Blit(Back(), 80, 148));
}

struct MatchCase {
    const char* name;
    ScreenStep failing;
    PlatformResult code;
    int times;
    std::uint32_t expected;  // for a first pixel of Ink and a wanted colour of pure red
};

class MatchColorTest : public ImageTest, public ::testing::WithParamInterface<MatchCase> {};

// A 1 x 1 surface holds Ink. One step on MatchColor's pixel path is armed to fail, and the
// returned key must follow the table below.
TEST_P(MatchColorTest, FollowsThePixelPath) {
    SurfacePtr surface;
    ASSERT_EQ(device->GetScreen()->CreateSurface(1, 1, surface), PlatformOk);
    ASSERT_EQ(surface->WritePixel(0, 0, Ink), PlatformOk);
    const MatchCase& c = GetParam();
    ScreenFailNext(c.failing, c.code, c.times);
    // The cases give the outcomes. With no failure (times 0) the wanted red comes back packed.
    // Without pixel access the surface's first pixel, Ink, is returned. A failed lock gives
    // ColorInvalid, and three Busy locks are retried until the red is matched.
    EXPECT_EQ(Image::MatchColor(surface, Rgb(255, 0, 0)), c.expected);
    // Every armed failure must have been used up, so a Busy lock is retried rather than given up.
    EXPECT_EQ(ScreenPendingFailures(c.failing), 0);
    // Whatever happened, the picture's own pixel is back.
    EXPECT_EQ(PixelAt(surface, 0, 0), PackRgb565(Ink));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MatchColorTest,
    ::testing::Values(
        MatchCase{"Written", ScreenStep::Lock, PlatformOk, 0, PackRgb565(Rgb(255, 0, 0))},
        // Without pixel access the picture's own first pixel becomes the key.
        MatchCase{"NoPixelAccess", ScreenStep::PixelAccess, PlatformError::SystemRefused, 1,
                  PackRgb565(Ink)},
        MatchCase{"LockFails", ScreenStep::Lock, PlatformError::SystemRefused, 1, ColorInvalid},
        MatchCase{"LockBusyThenFree", ScreenStep::Lock, PlatformError::Busy, 3,
                  PackRgb565(Rgb(255, 0, 0))}),
    test::CaseName());

}  // namespace
}  // namespace kelvaro
