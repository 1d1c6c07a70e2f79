/*
 * Builds the list of pictures the display loads, one AssetSpec each. Spec copies a slot's Shape
 * (size, hot spot, key) into a spec, Numbered turns a stem and a number into a path under Bmp\,
 * and the Add helpers append whole series in their loops' order, so the order of calls in
 * AssetLoadOrder is the load order. Piece specs replace the shape's key with PieceColorKey.
 * Pieces, side markers and pressed buttons also record a set, which the display uses with the
 * index to pick the slot.
 */
#include "gfx/AssetTable.h"

#include <array>

#include "gfx/ScreenLayout.h"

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

// Size, hot spot and key: what a picture's slot asks of it.
struct Shape {
    std::int32_t width;
    std::int32_t height;
    std::int32_t hotX;
    std::int32_t hotY;
    ColorRef key;
};

constexpr Shape CursorShape{25, 25, 1, 1, KeyRed};
constexpr Shape HoverCursorShape{25, 25, 1, 1, KeyBlue};
constexpr Shape BackgroundShape{640, 480, 0, 0, NoColorKey};
constexpr Shape BoardShape{420, 280, 0, 0, NoColorKey};
constexpr Shape PieceShape{40, 45, 20, 22, NoColorKey};  // the key goes by set and number
constexpr Shape SelectShape{44, 48, 22, 24, KeyGreen};
constexpr Shape BannerShape{200, 50, 100, 25, KeyBlue};
constexpr Shape DifficultyShape{40, 33, 0, 0, NoColorKey};
constexpr Shape DialogShape{333, 227, 0, 0, NoColorKey};
constexpr Shape DialogMarkShape{20, 20, 0, 0, KeyBlue};
constexpr Shape SideMarkerShape{SideMarkerSize.x, SideMarkerSize.y, 0, 0, KeyBlue};
constexpr Shape LastMoveShape{46, 56, 23, 28, KeyBlue};
constexpr Shape ButtonLookShape{SideButtonSize.x, SideButtonSize.y, 0, 0, KeyBlue};
constexpr Shape OptionDisabledShape{DisabledOptionSize.x, DisabledOptionSize.y, 0, 0, NoColorKey};

AssetSpec Spec(std::string fileName, AssetGroup group, int index, const Shape& shape) {
    AssetSpec spec;
    spec.fileName = std::move(fileName);
    spec.group = group;
    spec.index = index;
    spec.width = shape.width;
    spec.height = shape.height;
    spec.hotX = shape.hotX;
    spec.hotY = shape.hotY;
    spec.colorKey = shape.key;
    return spec;
}

// For example Numbered("Bk", 3) gives Bmp\Bk3.bmp; the number is written in decimal with no
// padding.
std::string Numbered(const char* stem, int number) {
    return std::string("Bmp\\") + stem + std::to_string(number) + ".bmp";
}

// stem1.bmp .. stemN.bmp into slots 0 .. N - 1.
void AddSeries(std::vector<AssetSpec>& order, const char* stem, AssetGroup group, int count,
               const Shape& shape) {
    for (int i = 0; i < count; ++i) order.push_back(Spec(Numbered(stem, i + 1), group, i, shape));
}

void AddPieces(std::vector<AssetSpec>& order) {
    // The number loop is outermost, so the order is B0, U0, R0, G0, B1 ... G14. Number 0 is the
    // face-down back, so piece files start at 0 where AddSeries starts at 1.
    for (int number = 0; number < PiecePictureCount; ++number) {
        for (int set = 0; set < PieceSetCount; ++set) {
            // A one-letter string to serve as Numbered's stem.
            const char stem[2] = {PieceSetLetter(set), '\0'};
            AssetSpec spec = Spec(Numbered(stem, number), AssetGroup::Piece, number, PieceShape);
            spec.set = set;
            spec.colorKey = PieceColorKey(set, number);
            order.push_back(std::move(spec));
        }
    }
}

// YouB1.bmp, YouB2.bmp, TurnB1.bmp, TurnB2.bmp ... for each set: the
// number is the side, 1 for -1 and 2 for +1.
void AddSideMarkers(std::vector<AssetSpec>& order) {
    for (int set = 0; set < PieceSetCount; ++set) {
        for (int index = 0; index < SideMarkerCount; ++index) {
            const std::string stem = std::string(index < 2 ? "You" : "Turn") + PieceSetLetter(set);
            // index % 2 + 1 picks the file number: index 3 of set 0 gives TurnB2, the "to move"
            // marker of side +1.
            AssetSpec spec = Spec(Numbered(stem.c_str(), index % 2 + 1), AssetGroup::SideMarker,
                                  index, SideMarkerShape);
            spec.set = set;
            order.push_back(std::move(spec));
        }
    }
}

// Press11.bmp .. Press66.bmp: background, then side button, from 1.
void AddPressedButtons(std::vector<AssetSpec>& order) {
    for (int background = 0; background < BackgroundCount; ++background) {
        for (int button = 0; button < SideButtonCount; ++button) {
            // Background 2 and button 0 give 31, so Press31.bmp. The names keep two distinct
            // digits only while both counts are at most 9; past that, button + 1 carries into the
            // tens.
            AssetSpec spec = Spec(Numbered("Press", (background + 1) * 10 + button + 1),
                                  AssetGroup::ButtonPressed, button, ButtonLookShape);
            spec.set = background;
            order.push_back(std::move(spec));
        }
    }
}

}  // namespace

// set must be 0..PieceSetCount - 1, because the array's operator[] does no bounds check.
char PieceSetLetter(int set) {
    return SetLetters[static_cast<std::size_t>(set)];
}

ColorRef PieceColorKey(int set, int number) {
    // Picks entry 3 * set, plus 0 for the back (number 0), 1 for kinds 1..7 and 2 for kinds 8..14.
    // For example, set 1 with number 9 gives 3 + 1 + 1 = 5, KeyGreen, and set 1 with number 0
    // gives 3, KeyRed.
    const int entry = 3 * set + (number > 0 ? 1 : 0) + number / 8;
    return PieceKeys[static_cast<std::size_t>(entry)];
}

// The cursors are added one by one because their file names do not follow the numbered series
// pattern.
std::vector<AssetSpec> AssetLoadOrder() {
    std::vector<AssetSpec> order;
    order.push_back(Spec("Bmp\\arrow.bmp", AssetGroup::Cursor, 0, CursorShape));
    order.push_back(Spec("Bmp\\arrow1.bmp", AssetGroup::Cursor, 1, HoverCursorShape));
    AddSeries(order, "Bk", AssetGroup::Background, BackgroundCount, BackgroundShape);
    AddSeries(order, "Board", AssetGroup::BoardPicture, BoardCount, BoardShape);
    AddPieces(order);
    order.push_back(Spec("Bmp\\Select.bmp", AssetGroup::Select, 0, SelectShape));
    AddSeries(order, "Dlg", AssetGroup::Banner, BannerCount, BannerShape);
    AddSeries(order, "diff", AssetGroup::Difficulty, DifficultyCount, DifficultyShape);
    order.push_back(Spec("Bmp\\TABT.bmp", AssetGroup::Dialog, 0, DialogShape));
    order.push_back(Spec("Bmp\\TABTSel.bmp", AssetGroup::DialogMark, 0, DialogMarkShape));
    AddSideMarkers(order);
    order.push_back(Spec("Bmp\\LastFrom.bmp", AssetGroup::LastMoveMark, 0, LastMoveShape));
    order.push_back(Spec("Bmp\\LastTo.bmp", AssetGroup::LastMoveMark, 1, LastMoveShape));
    AddSeries(order, "Hover", AssetGroup::ButtonHover, BackgroundCount, ButtonLookShape);
    AddPressedButtons(order);
    order.push_back(Spec("Bmp\\TABTOff.bmp", AssetGroup::OptionDisabled, 0, OptionDisabledShape));
    return order;
}

}  // namespace kelvaro
