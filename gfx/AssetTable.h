#pragma once

// The pictures the display loads, in load order: file name, the size each is
// scaled to, its hot spot and its transparent colour. Names are relative to
// the current folder and written with backslashes; the picture loader reads
// them as folder separators.

#include <cstdint>
#include <string>
#include <vector>

#include "game/PieceCode.h"
#include "platform/video/VideoTypes.h"

namespace kelvaro {

// The key of a picture drawn opaque; this grey is never transparent.
inline constexpr ColorRef NoColorKey = 0x424242;

inline constexpr ColorRef KeyRed = Rgb(255, 0, 0);
inline constexpr ColorRef KeyGreen = Rgb(0, 255, 0);
inline constexpr ColorRef KeyBlue = Rgb(0, 0, 255);

inline constexpr int CursorCount = 2;
inline constexpr int BackgroundCount = 6;
inline constexpr int BoardCount = 6;
inline constexpr int PieceSetCount = 4;
inline constexpr int PiecePictureCount = KindCount + 1;  // 0 the back, then the kinds
inline constexpr int BannerCount = 3;
inline constexpr int DifficultyCount = 3;
// Side markers, per piece set: "you play" for side -1 and +1, then "to move"
// for side -1 and +1.
inline constexpr int SideMarkerCount = 4;
inline constexpr int LastMoveMarkCount = 2;  // 0 the square left, 1 the square reached or flipped

// The slot a picture fills in the display.
enum class AssetGroup {
    Cursor,
    Background,
    BoardPicture,
    Piece,
    Select,
    Banner,
    Difficulty,
    Dialog,
    DialogMark,
    SideMarker,     // set = piece set, index 0..3
    LastMoveMark,   // index 0 from, 1 to
    ButtonHover,    // index = background
    ButtonPressed,  // set = background, index = side button
    OptionDisabled,
};

struct AssetSpec {
    std::string fileName;
    AssetGroup group = AssetGroup::Cursor;
    int set = 0;    // the piece set, for pieces
    int index = 0;  // within the group (a piece's number 0..14)
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t hotX = 0;
    std::int32_t hotY = 0;
    ColorRef colorKey = NoColorKey;
};

// Piece set letters: set 0 "B", 1 "U", 2 "R", 3 "G".
char PieceSetLetter(int set);

// Transparent colour of piece picture `number` (0..14) of set 0..3.
ColorRef PieceColorKey(int set, int number);

// Every picture, in the order the display loads them: the two cursors, the six
// backgrounds, the six boards, the pieces number by number and for each number
// the sets B, U, R, G, the selection mark, the three banners, the three
// difficulty icons, the dialog and its mark; then the side markers set by
// set, the two last-move marks, the button hover looks by background, the
// pressed buttons background by background, and the disabled option.
std::vector<AssetSpec> AssetLoadOrder();

}  // namespace kelvaro
