// Checks the asset set the build put beside the game against what the game
// expects of it: names, sizes, formats, transparent colours, hot spots and
// the board's cell grid; and that the generator writes it the same way on
// every run.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/assetgen/AssetReaders.h"

namespace kelvaro::assettest {
namespace {

namespace fs = std::filesystem;

struct Spot {
    int x;
    int y;
};

// What the game expects of one picture file.
struct ExpectedPicture {
    std::string name;
    int width;
    int height;
    std::optional<Colour> key;
    std::vector<Spot> clear;  // must be the key colour
    std::vector<Spot> solid;  // must be visible
};

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

std::vector<Spot> Corners(int w, int h) {
    return {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
}

Colour PieceKey(int set, int number) {
    const Colour keys[12] = {kBlue, kGreen, kBlue, kRed,  kGreen, kGreen,
                             kBlue, kGreen, kBlue, kBlue, kRed,   kBlue};
    return keys[3 * set + (number > 0 ? 1 : 0) + number / 8];
}

std::vector<ExpectedPicture> ExpectedPictures() {
    std::vector<ExpectedPicture> out;
    // Cursors: the tip at (1, 1) shows, the far corners do not.
    const std::vector<Spot> cursorClear = {{24, 0}, {0, 24}, {24, 24}};
    const std::vector<Spot> cursorTip = {{1, 1}, {2, 6}};
    out.push_back({"Bmp/arrow.bmp", 25, 25, kRed, cursorClear, cursorTip});
    out.push_back({"Bmp/arrow1.bmp", 25, 25, kBlue, cursorClear, cursorTip});
    for (int i = 1; i <= 6; ++i)
        out.push_back({"Bmp/Bk" + std::to_string(i) + ".bmp", 640, 480, {}, {}, {}});
    for (int i = 1; i <= 6; ++i)
        out.push_back({"Bmp/Board" + std::to_string(i) + ".bmp", 420, 280, {}, {}, {}});
    const char letters[4] = {'B', 'U', 'R', 'G'};
    for (int set = 0; set < 4; ++set) {
        for (int number = 0; number <= 14; ++number) {
            // A piece is centred on its hot spot (20, 22); its corners are clear.
            out.push_back({std::string("Bmp/") + letters[set] + std::to_string(number) + ".bmp",
                           40,
                           45,
                           PieceKey(set, number),
                           Corners(40, 45),
                           {{20, 22}, {20, 10}, {20, 34}}});
        }
    }
    // The selection mark frames the piece: clear in the middle and at the
    // corners, visible along its sides.
    std::vector<Spot> selectClear = Corners(44, 48);
    selectClear.push_back({22, 24});
    out.push_back(
        {"Bmp/Select.bmp", 44, 48, kGreen, selectClear, {{2, 9}, {41, 9}, {2, 38}, {41, 38}}});
    for (int i = 1; i <= 3; ++i) {
        out.push_back({"Bmp/Dlg" + std::to_string(i) + ".bmp",
                       200,
                       50,
                       kBlue,
                       Corners(200, 50),
                       {{100, 25}, {30, 25}, {170, 25}}});
    }
    for (int i = 1; i <= 3; ++i)
        out.push_back({"Bmp/diff" + std::to_string(i) + ".bmp", 40, 33, {}, {}, {}});
    out.push_back({"Bmp/TABT.bmp", 333, 227, {}, {}, {}});
    out.push_back(
        {"Bmp/TABTSel.bmp", 20, 20, kBlue, Corners(20, 20), {{10, 10}, {3, 10}, {16, 10}}});
    // Side markers: a rounded plate, the side's piece at its left.
    for (const char* role : {"You", "Turn"})
        for (const char letter : letters)
            for (int side = 1; side <= 2; ++side)
                out.push_back({std::string("Bmp/") + role + letter + std::to_string(side) + ".bmp",
                               122,
                               38,
                               kBlue,
                               Corners(122, 38),
                               {{61, 19}, {20, 19}, {100, 19}}});
    // Last-move marks frame the cell and leave its middle to the piece.
    std::vector<Spot> frameClear = Corners(46, 56);
    frameClear.push_back({23, 28});
    for (const char* name : {"Bmp/LastFrom.bmp", "Bmp/LastTo.bmp"})
        out.push_back({name, 46, 56, kBlue, frameClear, {{3, 28}, {42, 28}, {23, 3}, {23, 52}}});
    // Button looks: a rim that leaves the label visible; a whole pressed button.
    std::vector<Spot> rimClear = Corners(107, 30);
    rimClear.push_back({53, 15});
    for (int bk = 1; bk <= 6; ++bk) {
        out.push_back({"Bmp/Hover" + std::to_string(bk) + ".bmp",
                       107,
                       30,
                       kBlue,
                       rimClear,
                       {{2, 15}, {104, 15}, {53, 2}}});
        for (int button = 1; button <= 6; ++button)
            out.push_back({"Bmp/Press" + std::to_string(bk * 10 + button) + ".bmp",
                           107,
                           30,
                           kBlue,
                           Corners(107, 30),
                           {{53, 15}, {6, 15}, {100, 15}}});
    }
    out.push_back({"Bmp/TABTOff.bmp", 146, 28, {}, {}, {}});
    return out;
}

const std::vector<std::string> kSounds = {"snd/Btn.WAV", "snd/Turn.WAV", "snd/Move.WAV",
                                          "snd/No.WAV"};

std::set<std::string> ExpectedFileNames() {
    std::set<std::string> names(kSounds.begin(), kSounds.end());
    for (const ExpectedPicture& p : ExpectedPictures()) names.insert(p.name);
    return names;
}

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kelvaro-assets-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

bool RunGenerator(const fs::path& folder) {
    const std::string command =
        std::string("\"") + KELVARO_ASSETGEN + "\" \"" + folder.string() + "\"";
    return std::system(command.c_str()) == 0;
}

std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(fs::relative(entry.path(), folder).generic_string());
    return names;
}

int Distance(Colour a, Colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class AssetSet : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(folder_ / "Bmp")) << "no asset set in " << folder_;
    }

    static BmpImage Picture(const std::string& name) {
        std::string error;
        std::optional<BmpImage> image = ReadBmp(folder_ / name, error);
        EXPECT_TRUE(image) << name << ": " << error;
        return image.value_or(BmpImage{});
    }

    // Where the build writes the asset set, beside the game.
    static inline const fs::path folder_ = KELVARO_ASSET_DIR;
};

// The build folder also holds the programs; the asset folders hold nothing
// but the asset set.
TEST_F(AssetSet, HoldsExactlyTheFilesTheGameReads) {
    std::set<std::string> files;
    for (const char* sub : {"Bmp", "snd"})
        for (const std::string& name : FilesBelow(folder_ / sub)) files.insert(sub + ("/" + name));
    EXPECT_EQ(files, ExpectedFileNames());
}

TEST_F(AssetSet, EveryPictureIsStoredAtItsSlotSize) {
    for (const ExpectedPicture& expected : ExpectedPictures()) {
        const BmpImage image = Picture(expected.name);
        EXPECT_EQ(image.width, expected.width) << expected.name;
        EXPECT_EQ(image.height, expected.height) << expected.name;
    }
}

TEST_F(AssetSet, KeyedPicturesAreClearAtTheirEdgesAndVisibleWhereTheyMeetTheHotSpot) {
    for (const ExpectedPicture& expected : ExpectedPictures()) {
        if (!expected.key) continue;
        const BmpImage image = Picture(expected.name);
        if (image.width != expected.width || image.height != expected.height) continue;
        for (const Spot& s : expected.clear)
            EXPECT_EQ(image.At(s.x, s.y), *expected.key)
                << expected.name << " at " << s.x << "," << s.y;
        for (const Spot& s : expected.solid) {
            EXPECT_NE(ToRgb565(image.At(s.x, s.y)), ToRgb565(*expected.key))
                << expected.name << " at " << s.x << "," << s.y;
        }
    }
}

// The game compares keys at 16-bit precision: a visible pixel that reduces
// to the key's 16-bit value would vanish, so every such pixel must be the
// key itself.
TEST_F(AssetSet, NoVisiblePixelReducesToTheKeyAtSixteenBits) {
    for (const ExpectedPicture& expected : ExpectedPictures()) {
        if (!expected.key) continue;
        const BmpImage image = Picture(expected.name);
        const std::uint16_t key565 = ToRgb565(*expected.key);
        int nearKey = 0;
        for (const Colour& c : image.pixels)
            if (ToRgb565(c) == key565 && c != *expected.key) ++nearKey;
        EXPECT_EQ(nearKey, 0) << expected.name;
    }
}

// The opaque pictures must be drawn, not left as a flat fill.
TEST_F(AssetSet, OpaquePicturesAreFullyDrawn) {
    for (const ExpectedPicture& expected : ExpectedPictures()) {
        if (expected.key) continue;
        const BmpImage image = Picture(expected.name);
        std::set<std::uint16_t> colours;
        for (const Colour& c : image.pixels) colours.insert(ToRgb565(c));
        EXPECT_GT(colours.size(), 32u) << expected.name;
    }
}

// The board is drawn at screen (38, 98) and the game puts piece r, c at
// screen (80 + 48c, 148 + 60r): inside the picture at (42 + 48c, 50 + 60r).
// Each of those points must lie inside a cell, and the grid lines that bound
// the cell must run half way to the neighbouring centres.
TEST_F(AssetSet, BoardCellsAreCentredWhereThePiecesStand) {
    for (int board = 1; board <= 6; ++board) {
        const std::string name = "Bmp/Board" + std::to_string(board) + ".bmp";
        const BmpImage image = Picture(name);
        ASSERT_EQ(image.width, 420) << name;
        ASSERT_EQ(image.height, 280) << name;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 8; ++c) {
                const int cx = 42 + 48 * c;
                const int cy = 50 + 60 * r;
                const Colour centre = image.At(cx, cy);
                // The lines left, right, above and below the cell, sampled
                // half way along each side.
                const Spot lines[4] = {{cx - 24, cy}, {cx + 24, cy}, {cx, cy - 30}, {cx, cy + 30}};
                for (const Spot& line : lines) {
                    const int contrast =
                        std::max({Distance(centre, image.At(line.x, line.y)),
                                  Distance(centre, image.At(line.x - (line.y == cy ? 1 : 0),
                                                            line.y - (line.x == cx ? 1 : 0)))});
                    EXPECT_GT(contrast, 60) << name << " cell " << r << "," << c << " line at "
                                            << line.x << "," << line.y;
                }
            }
        }
    }
}

// The side buttons are part of the backgrounds: each must stand out from
// the panel just outside its rectangle.
TEST_F(AssetSet, BackgroundsDrawEachSideButtonInsideItsRectangle) {
    const int buttons[6][4] = {{517, 171, 624, 201}, {517, 222, 624, 252}, {517, 273, 624, 303},
                               {517, 325, 624, 355}, {517, 375, 624, 405}, {517, 427, 624, 457}};
    for (int bk = 1; bk <= 6; ++bk) {
        const std::string name = "Bmp/Bk" + std::to_string(bk) + ".bmp";
        const BmpImage image = Picture(name);
        ASSERT_EQ(image.width, 640) << name;
        for (const auto& b : buttons) {
            const int midY = (b[1] + b[3]) / 2;
            const Colour inside = image.At(b[0] + 4, midY);
            const Colour outside = image.At(b[0] - 6, midY);
            EXPECT_GT(Distance(inside, outside), 40)
                << name << " button at " << b[0] << "," << b[1];
        }
    }
}

TEST_F(AssetSet, SoundsArePcmAt22050HzAndShort) {
    for (const std::string& name : kSounds) {
        std::string error;
        const std::optional<WaveInfo> wave = ReadWave(folder_ / name, error);
        ASSERT_TRUE(wave) << name << ": " << error;
        EXPECT_EQ(wave->formatTag, 1) << name;
        EXPECT_EQ(wave->sampleRate, 22050) << name;
        EXPECT_EQ(wave->bitsPerSample, 16) << name;
        EXPECT_TRUE(wave->channels == 1 || wave->channels == 2) << name;
        EXPECT_EQ(wave->blockAlign, wave->channels * 2) << name;
        EXPECT_EQ(wave->byteRate, static_cast<std::uint32_t>(wave->sampleRate * wave->blockAlign))
            << name;
        EXPECT_GT(wave->dataBytes, 0u) << name;
        ASSERT_GT(wave->blockAlign, 0) << name;
        EXPECT_EQ(wave->dataBytes % static_cast<std::uint32_t>(wave->blockAlign), 0u) << name;
        EXPECT_LT(wave->dataBytes, wave->byteRate / 2) << name << " lasts half a second or more";
    }
}

TEST(AssetGenerator, WritesTheSameBytesOnEveryRun) {
    const fs::path first = MakeTempFolder();
    const fs::path second = MakeTempFolder();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_TRUE(RunGenerator(first));
    ASSERT_TRUE(RunGenerator(second));
    EXPECT_EQ(FilesBelow(first), ExpectedFileNames());
    EXPECT_EQ(FilesBelow(second), FilesBelow(first));
    for (const std::string& name : FilesBelow(first))
        EXPECT_TRUE(ReadBytes(first / name) == ReadBytes(second / name)) << name << " differs";
    std::error_code ignored;
    fs::remove_all(first, ignored);
    fs::remove_all(second, ignored);
}

}  // namespace
}  // namespace kelvaro::assettest
