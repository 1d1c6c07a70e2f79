// Full screen on a screen larger than the game's picture, with no window
// manager to move or size the window: the picture is scaled to the screen's
// height and centred between black bars, Alt+Enter goes to a window of a
// whole multiple of the picture (the pointer drawn where it is before it
// moves) and back, and after that the same picture fills the screen again,
// with the pointer drawn where it is and clicks landing where they are drawn.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "GameWindow.h"

namespace kelvaro::screenshot {
namespace {

using namespace std::chrono_literals;

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
// 2.25 times the picture, between bars of 240 pixels.
constexpr Placement FullScreen{240, 0, 1440, 1080};
// The window: twice the picture (the largest whole multiple within nine
// tenths of the screen), in the middle of the screen.
constexpr Placement Windowed{320, 60, 1280, 960};

// Picture pixels: a quiet spot above the board for the pointer, the first
// square, the exit button.
constexpr int QuietX = 400, QuietY = 60;
constexpr int FirstCellX = 80, FirstCellY = 148;
constexpr int ExitX = 570, ExitY = 442;
constexpr int CellHalfSize = 12;

int ChangedPixels(const RgbImage& a, const RgbImage& b) {
    return CountChangedPixels(a, b, 0, 0, a.width, a.height);
}

class GameOnALargeScreen : public GameWindowTest {
  protected:
    // The screen once it shows the picture at `where` and has stopped changing.
    RgbImage SettledAt(const Placement& where) {
        RgbImage last;
        return WaitForScreen(
            [&](const RgbImage& image) {
                const bool settled = ShowsPictureAt(image, where) && image.pixels == last.pixels;
                last = image;
                return settled;
            },
            20s);
    }
    RgbImage Matching(const RgbImage& expected) {
        return WaitForScreen([&](const RgbImage& image) { return image.pixels == expected.pixels; },
                             3s);
    }
    void MoveToPicture(const Placement& where, int x, int y) {
        MoveTo(where.ScreenX(x), where.ScreenY(y));
    }
    // Moves the pointer to the picture's (awayX, awayY) and back to where it
    // is, and returns the screen with the pointer away. The pointer was drawn
    // where it is when the screen `shown` before comes back exactly; with the
    // pointer away the screen must differ from it.
    RgbImage PointerAwayAndBack(const RgbImage& shown, const Placement& where, int awayX, int awayY,
                                const char* when) {
        const auto place = PointerPlace();
        EXPECT_TRUE(place) << when << ": xdotool did not say where the pointer is";
        if (!place) return shown;
        MoveToPicture(where, awayX, awayY);
        const RgbImage away =
            WaitForScreen([&](const RgbImage& image) { return image.pixels != shown.pixels; }, 3s);
        EXPECT_GT(ChangedPixels(away, shown), 0) << when << ": moving the pointer changed nothing";
        MoveTo(place->first, place->second);
        EXPECT_EQ(ChangedPixels(Matching(shown), shown), 0)
            << when << ": the pointer was not drawn where it was";
        return away;
    }
    // The pointer's place on the screen.
    std::optional<std::pair<int, int>> PointerPlace() {
        const auto said = RunCapture({xdotool, "getmouselocation", "--shell"}, XEnvironment());
        if (!said) return std::nullopt;
        const std::string text(said->begin(), said->end());
        const auto number = [&](const std::string& name) {
            const std::size_t at = text.find(name + "=");
            return at == std::string::npos ? -1 : std::stoi(text.substr(at + name.size() + 1));
        };
        return std::make_pair(number("X"), number("Y"));
    }
};

TEST_F(GameOnALargeScreen, AltEnterToAWindowAndBackFillsTheScreenAgain) {
    StartServer(ScreenWidth, ScreenHeight);
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    ASSERT_FALSE(HasFatalFailure());

    // It starts in full screen; the pointer rests in a quiet spot.
    MoveToPicture(FullScreen, QuietX, QuietY);
    const RgbImage first = SettledAt(FullScreen);
    ASSERT_TRUE(ShowsPictureAt(first, FullScreen)) << "no full-screen picture at the start";
    ASSERT_FALSE(WaitForExit(game, std::chrono::milliseconds(0))) << "the game ended at start";

    // Alt+Enter: a window twice the picture's size.
    PressKeys("alt+Return");
    const RgbImage window = SettledAt(Windowed);
    ASSERT_TRUE(ShowsPictureAt(window, Windowed)) << "no window after Alt+Enter";
    // The window moved and shrank under a pointer that did not move: the
    // pointer is drawn where it now is in the window's picture at once.
    PointerAwayAndBack(window, Windowed, PictureWidth / 2, PictureHeight / 2, "in the window");
    MoveToPicture(Windowed, PictureWidth / 2, PictureHeight / 2);

    // Alt+Enter again: full screen, the whole picture scaled and centred.
    PressKeys("alt+Return");
    const RgbImage back = SettledAt(FullScreen);
    ASSERT_TRUE(ShowsPictureAt(back, FullScreen)) << "not back in full screen";

    // The pointer is drawn where it is, and with the pointer in the quiet
    // spot the screen is the one of the start.
    const RgbImage quiet = PointerAwayAndBack(back, FullScreen, QuietX, QuietY, "full screen");
    EXPECT_EQ(quiet.pixels, first.pixels) << "full screen differs from the one at the start";

    // A click lands where it is drawn: the first square's piece turns over.
    ClickAt(FullScreen.ScreenX(FirstCellX), FullScreen.ScreenY(FirstCellY));
    MoveToPicture(FullScreen, QuietX, QuietY);
    const int halfSize = FullScreen.ScreenX(CellHalfSize) - FullScreen.ScreenX(0);
    const auto cellChange = [&](const RgbImage& image) {
        const int x = FullScreen.ScreenX(FirstCellX);
        const int y = FullScreen.ScreenY(FirstCellY);
        return CountChangedPixels(first, image, x - halfSize, y - halfSize, x + halfSize,
                                  y + halfSize);
    };
    const RgbImage flipped =
        WaitForScreen([&](const RgbImage& image) { return cellChange(image) > 0; }, 2s);
    EXPECT_GT(cellChange(flipped), 0) << "the click on the first square turned nothing over";

    // And the exit button ends the program with status 0.
    ClickAt(FullScreen.ScreenX(ExitX), FullScreen.ScreenY(ExitY));
    const std::optional<int> status = WaitForExit(game, std::chrono::seconds(10));
    ASSERT_TRUE(status) << "still running after the exit button";
    EXPECT_EQ(*status, 0);
    game = -1;
}

}  // namespace
}  // namespace kelvaro::screenshot
