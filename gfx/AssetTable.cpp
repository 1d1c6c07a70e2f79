#include "gfx/AssetTable.h"

#include <array>

namespace kelvaro {
namespace {

constexpr std::array<char, PieceSetCount> SetLetters{'B', 'U', 'R', 'G'};

// Three keys a set: the back, kinds 1..7, kinds 8..14.
constexpr std::array<ColorRef, 12> PieceKeys{
    KeyBlue, KeyGreen, KeyBlue,   // B
    KeyRed,  KeyGreen, KeyGreen,  // U
    KeyBlue, KeyGreen, KeyBlue,   // R
    KeyBlue, KeyRed,   KeyBlue,   // G
};

AssetSpec Spec(std::string fileName, AssetGroup group, int index, std::int32_t width,
               std::int32_t height, std::int32_t hotX, std::int32_t hotY, ColorRef key) {
    AssetSpec spec;
    spec.fileName = std::move(fileName);
    spec.group = group;
    spec.index = index;
    spec.width = width;
    spec.height = height;
    spec.hotX = hotX;
    spec.hotY = hotY;
    spec.colorKey = key;
    return spec;
}

std::string Numbered(const char* stem, int number) {
    return std::string("Bmp\\") + stem + std::to_string(number) + ".bmp";
}

void AddPieces(std::vector<AssetSpec>& order) {
    for (int number = 0; number < PiecePictureCount; ++number) {
        for (int set = 0; set < PieceSetCount; ++set) {
            const char stem[2] = {PieceSetLetter(set), '\0'};
            AssetSpec spec = Spec(Numbered(stem, number), AssetGroup::Piece, number, 40, 45, 20, 22,
                                  PieceColorKey(set, number));
            spec.set = set;
            order.push_back(std::move(spec));
        }
    }
}

}  // namespace

char PieceSetLetter(int set) {
    return SetLetters[static_cast<std::size_t>(set)];
}

ColorRef PieceColorKey(int set, int number) {
    const int entry = 3 * set + (number > 0 ? 1 : 0) + number / 8;
    return PieceKeys[static_cast<std::size_t>(entry)];
}

std::vector<AssetSpec> AssetLoadOrder() {
    std::vector<AssetSpec> order;
    order.push_back(Spec("Bmp\\arrow.bmp", AssetGroup::Cursor, 0, 25, 25, 1, 1, KeyRed));
    order.push_back(Spec("Bmp\\arrow1.bmp", AssetGroup::Cursor, 1, 25, 25, 1, 1, KeyBlue));
    for (int i = 0; i < BackgroundCount; ++i) {
        order.push_back(
            Spec(Numbered("Bk", i + 1), AssetGroup::Background, i, 640, 480, 0, 0, NoColorKey));
    }
    for (int i = 0; i < BoardCount; ++i) {
        order.push_back(
            Spec(Numbered("Board", i + 1), AssetGroup::Board, i, 420, 280, 0, 0, NoColorKey));
    }
    AddPieces(order);
    order.push_back(Spec("Bmp\\Select.bmp", AssetGroup::Select, 0, 44, 48, 22, 24, KeyGreen));
    for (int i = 0; i < BannerCount; ++i) {
        order.push_back(
            Spec(Numbered("Dlg", i + 1), AssetGroup::Banner, i, 200, 50, 100, 25, KeyBlue));
    }
    for (int i = 0; i < DifficultyCount; ++i) {
        order.push_back(
            Spec(Numbered("diff", i + 1), AssetGroup::Difficulty, i, 40, 33, 0, 0, NoColorKey));
    }
    order.push_back(Spec("Bmp\\TABT.bmp", AssetGroup::Dialog, 0, 333, 227, 0, 0, NoColorKey));
    order.push_back(Spec("Bmp\\TABTSel.bmp", AssetGroup::DialogMark, 0, 20, 20, 0, 0, KeyBlue));
    return order;
}

}  // namespace kelvaro
