// Whether the player can read the board: face-down backs and the last-move
// marks must stand out on every board picture, measured on the files the
// build wrote, as the game composes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/assetgen/AssetReaders.h"
#include "tools/assetgen/Layout.h"

namespace kelvaro::assettest {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = KELVARO_ASSET_DIR;

BmpImage Load(const std::string& name) {
    std::string error;
    std::optional<BmpImage> image = ReadBmp(kFolder / name, error);
    EXPECT_TRUE(image) << name << ": " << error;
    return image.value_or(BmpImage{});
}

double Luma(Colour c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// A keyed picture as the board shows it: its key colour, and where its hot
// spot lands in the board picture for the cell in row r, column c.
struct Overlay {
    std::string name;
    Colour key;
    int hotX;
    int hotY;
};

// Mean of |luma(picture) - luma(board)| over the picture's visible pixels,
// with the picture standing on cell (r, c) of the board picture. The board
// picture's corner is at screen (38, 98); cell centres at (80 + 48c, 148 + 60r).
double MeanLumaDifference(const BmpImage& board, const BmpImage& picture, const Overlay& o, int r,
                          int c) {
    const int originX = 42 + 48 * c - o.hotX;
    const int originY = 50 + 60 * r - o.hotY;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Colour p = picture.At(x, y);
            if (ToRgb565(p) == ToRgb565(o.key)) continue;
            sum += std::abs(Luma(p) - Luma(board.At(originX + x, originY + y)));
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// The weakest cell of the weakest board: the smallest mean luma difference
// of the picture over every cell of every board.
double WeakestContrast(const Overlay& overlay, std::string& where) {
    const BmpImage picture = Load(overlay.name);
    double weakest = 1e9;
    for (int b = 1; b <= 6; ++b) {
        const std::string boardName = "Bmp/Board" + std::to_string(b) + ".bmp";
        const BmpImage board = Load(boardName);
        if (board.width != 420 || board.height != 280 || picture.pixels.empty()) return 0;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 8; ++c) {
                const double d = MeanLumaDifference(board, picture, overlay, r, c);
                if (d < weakest) {
                    weakest = d;
                    where = boardName + " cell " + std::to_string(r) + "," + std::to_string(c);
                }
            }
        }
    }
    return weakest;
}

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// What must stand out on every board, light or dark, plain or chequered:
// on average its visible pixels differ from the board under them by at
// least `floor` in luma (0..255). Face-down backs must read as pieces; the
// last-move marks, drawn under the pieces, must be seen at a glance.
struct Legible {
    Overlay overlay;
    double floor;
};

TEST(Legibility, BacksAndLastMoveMarksStandOutOnEveryBoard) {
    const std::vector<Legible> cases = {
        {{"Bmp/B0.bmp", kBlue, 20, 22}, 50.0},       {{"Bmp/U0.bmp", kRed, 20, 22}, 50.0},
        {{"Bmp/R0.bmp", kBlue, 20, 22}, 50.0},       {{"Bmp/G0.bmp", kBlue, 20, 22}, 50.0},
        {{"Bmp/LastFrom.bmp", kBlue, 23, 28}, 60.0}, {{"Bmp/LastTo.bmp", kBlue, 23, 28}, 60.0},
    };
    for (const Legible& item : cases) {
        std::string where;
        const double contrast = WeakestContrast(item.overlay, where);
        std::printf("%s: weakest mean luma difference %.1f (%s)\n", item.overlay.name.c_str(),
                    contrast, where.c_str());
        EXPECT_GE(contrast, item.floor) << item.overlay.name << " on " << where;
    }
}

bool Contains(const ControlRect& outer, const ControlRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const ControlRect& a, const ControlRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Five captured Soldiers, the tallest stack, stay inside their tray, and no
// tray reaches onto the board or off the screen.
TEST(Legibility, TraysHoldTheTallestStacksClearOfTheBoard) {
    using namespace assetgen::layout;
    const ControlRect board{kBoardX, kBoardY, kBoardX + kBoardWidth, kBoardY + kBoardHeight};
    const ControlRect screen{0, 0, kScreenWidth, kScreenHeight};
    for (int kind = 1; kind <= 14; ++kind) {
        const ControlRect stack = StackExtent(kind, TallestCapturedStack);
        const ControlRect& tray = kind <= 7 ? kTopTray : kBottomTray;
        EXPECT_TRUE(Contains(tray, stack)) << "kind " << kind;
        EXPECT_FALSE(Overlap(stack, board)) << "kind " << kind;
    }
    for (const ControlRect& tray : {kTopTray, kBottomTray}) {
        EXPECT_TRUE(Contains(screen, tray));
        EXPECT_FALSE(Overlap(tray, board));
    }
}

}  // namespace
}  // namespace kelvaro::assettest
