// The window icon header that the build generates for the program.

#include <gtest/gtest.h>

#include "KelvaroIcon.h"

namespace kelvaro {
namespace {

int AlphaAt(int x, int y) {
    return kIconRgba[(y * kIconWidth + x) * 4 + 3];
}

TEST(IconHeader, HoldsFourBytesForEveryPixel) {
    EXPECT_EQ(sizeof(kIconRgba), static_cast<std::size_t>(kIconWidth * kIconHeight * 4));
}

TEST(IconHeader, IsOpaqueInTheMiddleAndClearAtTheRoundedCorners) {
    EXPECT_EQ(AlphaAt(kIconWidth / 2, kIconHeight / 2), 255);
    EXPECT_EQ(AlphaAt(0, 0), 0);
    EXPECT_EQ(AlphaAt(kIconWidth - 1, kIconHeight - 1), 0);
}

}  // namespace
}  // namespace kelvaro
