// The asset table other parts rely on: names, load order, sizes, hot spots
// and transparent colours.

#include <gtest/gtest.h>

#include <set>

#include "gfx/AssetTable.h"

namespace kelvaro {
namespace {

// Checks the table by position. It must hold exactly 144 entries, and the sampled indexes fix
// where each group starts and ends. Backgrounds sit at 2..7 and boards at 8..13. The piece
// pictures run from 14 to 73: the four sets' backs come first, then number 1 of each set from 18.
// Hover pictures take 101..106 and the Press pictures 107..142.
TEST(AssetTableTest, LoadOrderAndNames) {
    const auto order = AssetLoadOrder();
    ASSERT_EQ(order.size(), 144u);
    std::vector<std::string> names;
    // Names are copied in load order, so names[index] below reads the entry at that load position.
    for (const auto& spec : order) names.push_back(spec.fileName);
    const std::vector<std::pair<std::size_t, std::string>> expected{
        {0, "Bmp\\arrow.bmp"},     {1, "Bmp\\arrow1.bmp"},    {2, "Bmp\\Bk1.bmp"},
        {7, "Bmp\\Bk6.bmp"},       {8, "Bmp\\Board1.bmp"},    {13, "Bmp\\Board6.bmp"},
        {14, "Bmp\\B0.bmp"},       {15, "Bmp\\U0.bmp"},       {16, "Bmp\\R0.bmp"},
        {17, "Bmp\\G0.bmp"},       {18, "Bmp\\B1.bmp"},       {50, "Bmp\\B9.bmp"},
        {54, "Bmp\\B10.bmp"},      {73, "Bmp\\G14.bmp"},      {74, "Bmp\\Select.bmp"},
        {75, "Bmp\\Dlg1.bmp"},     {77, "Bmp\\Dlg3.bmp"},     {78, "Bmp\\diff1.bmp"},
        {80, "Bmp\\diff3.bmp"},    {81, "Bmp\\TABT.bmp"},     {82, "Bmp\\TABTSel.bmp"},
        {83, "Bmp\\YouB1.bmp"},    {84, "Bmp\\YouB2.bmp"},    {85, "Bmp\\TurnB1.bmp"},
        {87, "Bmp\\YouU1.bmp"},    {98, "Bmp\\TurnG2.bmp"},   {99, "Bmp\\LastFrom.bmp"},
        {100, "Bmp\\LastTo.bmp"},  {101, "Bmp\\Hover1.bmp"},  {106, "Bmp\\Hover6.bmp"},
        {107, "Bmp\\Press11.bmp"}, {112, "Bmp\\Press16.bmp"}, {113, "Bmp\\Press21.bmp"},
        {142, "Bmp\\Press66.bmp"}, {143, "Bmp\\TABTOff.bmp"},
    };
    // The index is streamed so that a failure names the slot. The ASSERT on the size above keeps
    // every sampled index inside the vector.
    for (const auto& [index, name] : expected) EXPECT_EQ(names[index], name) << index;
    // A set drops duplicates, so its size equals the vector's only when no two entries share a
    // file name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

// Entries are looked up by name, so this checks each picture's data whatever its position. Centred
// hot spots are half the size, as in 40 x 45 giving 20, 22. Full-screen and board pictures have
// hot spot 0, 0 and no key.
TEST(AssetTableTest, SizesHotSpotsAndKeys) {
    struct Expect {
        std::string name;
        int w, h, hotX, hotY;
        ColorRef key;
    };
    const std::vector<Expect> expected{
        {"Bmp\\arrow.bmp", 25, 25, 1, 1, KeyRed},
        {"Bmp\\arrow1.bmp", 25, 25, 1, 1, KeyBlue},
        {"Bmp\\Bk3.bmp", 640, 480, 0, 0, NoColorKey},
        {"Bmp\\Board2.bmp", 420, 280, 0, 0, NoColorKey},
        {"Bmp\\R7.bmp", 40, 45, 20, 22, KeyGreen},
        {"Bmp\\Select.bmp", 44, 48, 22, 24, KeyGreen},
        {"Bmp\\Dlg2.bmp", 200, 50, 100, 25, KeyBlue},
        {"Bmp\\diff2.bmp", 40, 33, 0, 0, NoColorKey},
        {"Bmp\\TABT.bmp", 333, 227, 0, 0, NoColorKey},
        {"Bmp\\TABTSel.bmp", 20, 20, 0, 0, KeyBlue},
        {"Bmp\\TurnU2.bmp", 122, 38, 0, 0, KeyBlue},
        {"Bmp\\LastTo.bmp", 46, 56, 23, 28, KeyBlue},
        {"Bmp\\Hover3.bmp", 107, 30, 0, 0, KeyBlue},
        {"Bmp\\Press45.bmp", 107, 30, 0, 0, KeyBlue},
        {"Bmp\\TABTOff.bmp", 146, 28, 0, 0, NoColorKey},
    };
    const auto order = AssetLoadOrder();
    for (const Expect& e : expected) {
        // A linear search that returns the first entry with the name. A missing name stops the
        // test at the ASSERT below.
        const auto it = std::find_if(order.begin(), order.end(),
                                     [&](const AssetSpec& s) { return s.fileName == e.name; });
        ASSERT_NE(it, order.end()) << e.name;
        EXPECT_EQ(it->width, e.w) << e.name;
        EXPECT_EQ(it->height, e.h) << e.name;
        EXPECT_EQ(it->hotX, e.hotX) << e.name;
        EXPECT_EQ(it->hotY, e.hotY) << e.name;
        EXPECT_EQ(it->colorKey, e.key) << e.name;
    }
}

// A piece's key depends on its set and on which of three bands its number falls in: 0 is the back,
// 1..7 is one band and 8..14 is another.
TEST(AssetTableTest, PieceKeysBySetAndNumber) {
    // Per set: the back, kinds 1..7, kinds 8..14.
    const ColorRef expected[4][3] = {
        {KeyBlue, KeyGreen, KeyBlue},  // B
        {KeyRed, KeyGreen, KeyGreen},  // U
        {KeyBlue, KeyGreen, KeyBlue},  // R
        {KeyBlue, KeyRed, KeyBlue},    // G
    };
    for (int set = 0; set < 4; ++set) {
        for (int number = 0; number < 15; ++number) {
            // Number 0 picks column 0, 5 picks column 1 and 8 picks column 2.
            const int column = number == 0 ? 0 : (number <= 7 ? 1 : 2);
            // PieceSetLetter plus the number makes a failure read like the set letter followed by
            // the number, for example "U8".
            EXPECT_EQ(PieceColorKey(set, number), expected[set][column])
                << PieceSetLetter(set) << number;
        }
    }
}

}  // namespace
}  // namespace kelvaro
