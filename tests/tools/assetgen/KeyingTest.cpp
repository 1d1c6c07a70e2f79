// The generator's own building blocks: how a drawn surface becomes a keyed
// picture, and that its BMP and WAVE encodings read back as written.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/tools/assetgen/AssetReaders.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FileFormats.h"
#include "tools/assetgen/Picture.h"

namespace kelvaro::assetgen {
namespace {

// A one-row surface whose pixels are (colour, alpha) pairs, set directly so
// the coverage of each pixel is known exactly.
Picture CaptureRow(const std::vector<std::pair<Rgb, int>>& pixels, std::optional<Rgb> key) {
    Canvas canvas(static_cast<int>(pixels.size()), 1);
    cairo_surface_flush(canvas.Surface());
    auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.Surface()));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgb c = pixels[i].first;
        const int a = pixels[i].second;
        const auto pre = [a](int v) { return static_cast<std::uint32_t>((v * a + 127) / 255); };
        row[i] =
            (static_cast<std::uint32_t>(a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
    }
    cairo_surface_mark_dirty(canvas.Surface());
    return CapturePicture(canvas.Surface(), key);
}

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};

TEST(Keying, CoverageBelowHalfBecomesTheKeyAndAboveHalfKeepsItsFullColour) {
    const Rgb ink{200, 120, 40};
    const Picture p = CaptureRow({{ink, 0}, {ink, 127}, {ink, 128}, {ink, 255}}, kBlue);
    EXPECT_EQ(p.At(0, 0), kBlue);
    EXPECT_EQ(p.At(1, 0), kBlue);
    // Half covered: the colour itself, not a blend towards black or the key.
    EXPECT_NEAR(p.At(2, 0).r, ink.r, 2);
    EXPECT_NEAR(p.At(2, 0).g, ink.g, 2);
    EXPECT_NEAR(p.At(2, 0).b, ink.b, 2);
    EXPECT_EQ(p.At(3, 0), ink);
}

TEST(Keying, VisibleColoursThatTheDisplayWouldTakeForTheKeyAreMovedOffIt) {
    // Each of these reduces to the key's 16-bit value.
    const std::vector<std::pair<Rgb, Rgb>> cases = {
        {kRed, {250, 3, 6}}, {{0, 255, 0}, {4, 253, 7}}, {kBlue, {7, 2, 249}}, {kBlue, kBlue}};
    for (const auto& [key, colour] : cases) {
        ASSERT_EQ(ToRgb565(colour), ToRgb565(key));
        const Picture p = CaptureRow({{colour, 255}}, key);
        EXPECT_NE(ToRgb565(p.At(0, 0)), ToRgb565(key));
        EXPECT_FALSE(p.IsKey(0, 0));
    }
}

TEST(Keying, OpaquePicturesKeepEveryColourEvenAKeyColour) {
    const Picture p = CaptureRow({{kBlue, 255}, {kRed, 255}}, std::nullopt);
    EXPECT_EQ(p.At(0, 0), kBlue);
    EXPECT_EQ(p.At(1, 0), kRed);
}

std::filesystem::path TempFile(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-enc-XXXXXX").string();
    const char* folder = mkdtemp(pattern.data());
    return std::filesystem::path(folder ? folder : ".") / name;
}

// Odd widths need row padding; every pixel must come back where it was.
TEST(Encoding, BmpRowsReadBackInPlaceForEveryPadding) {
    for (const int width : {1, 2, 3, 4, 5}) {
        Picture p{width, 3, std::nullopt, {}};
        for (int i = 0; i < width * 3; ++i)
            p.pixels.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13),
                                static_cast<std::uint8_t>(255 - i)});
        const auto file = TempFile("p.bmp");
        ASSERT_TRUE(WriteFileBytes(file, EncodeBmp(p)));
        std::string error;
        const auto image = assettest::ReadBmp(file, error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, width);
        ASSERT_EQ(image->height, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgb want = p.At(x, y);
                EXPECT_EQ(image->At(x, y), (assettest::Colour{want.r, want.g, want.b}))
                    << "width " << width << " at " << x << "," << y;
            }
        }
        std::filesystem::remove_all(file.parent_path());
    }
}

TEST(Encoding, WaveHeaderDescribesTheSamples) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 5};
    const auto file = TempFile("s.wav");
    ASSERT_TRUE(WriteFileBytes(file, EncodeWave(samples, 2, 22050)));
    std::string error;
    const auto wave = assettest::ReadWave(file, error);
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->formatTag, 1);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->sampleRate, 22050);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->blockAlign, 4);
    EXPECT_EQ(wave->byteRate, 88200u);
    EXPECT_EQ(wave->dataBytes, samples.size() * 2);
    const auto bytes = assettest::ReadBytes(file);
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    // The fourth and fifth samples, 32767 and -32768, little-endian.
    EXPECT_EQ(bytes[44 + 6], 0xFF);
    EXPECT_EQ(bytes[44 + 7], 0x7F);
    EXPECT_EQ(bytes[44 + 8], 0x00);
    EXPECT_EQ(bytes[44 + 9], 0x80);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace kelvaro::assetgen
