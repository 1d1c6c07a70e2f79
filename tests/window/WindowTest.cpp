// The real game program in a real window of the game's own size: it starts,
// a click flips a piece, the computer replies, both actions are marked, and
// the exit button ends it.

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "GameWindow.h"

namespace kelvaro::screenshot {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Where things are on the game's screen; here the screen is the game's own
// size, so screen and picture pixels agree.
constexpr int FirstCellX = 80, FirstCellY = 148, CellPitchX = 48, CellPitchY = 60;
constexpr int CellHalfSize = 12;  // the middle of a piece picture, inside its rim
constexpr int ExitX = 570, ExitY = 442;
constexpr int RestX = 630, RestY = 5;  // the pointer's resting place: nothing there

// The last action's frame around a square: its top and bottom edges show
// above and below the piece (which is 45 pixels high, the frame 56), in
// its bright line's colour.
constexpr int MarkHalfWidth = 18;
constexpr int MarkTopRows[] = {-27, -24};  // first and last row, from the square's middle
constexpr int MarkBottomRows[] = {24, 27};
constexpr int MarkPixelsAtLeast = 2 * 2 * MarkHalfWidth;  // two whole rows' worth

struct Cell {
    int row, col;
};

int CellX(const Cell& cell) {
    return FirstCellX + CellPitchX * cell.col;
}
int CellY(const Cell& cell) {
    return FirstCellY + CellPitchY * cell.row;
}

int CellChange(const RgbImage& a, const RgbImage& b, const Cell& cell) {
    return CountChangedPixels(a, b, CellX(cell) - CellHalfSize, CellY(cell) - CellHalfSize,
                              CellX(cell) + CellHalfSize, CellY(cell) + CellHalfSize);
}

// The first cell other than `skip` that looks different, if any.
std::optional<Cell> ChangedCell(const RgbImage& a, const RgbImage& b, const Cell& skip) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            const Cell cell{row, col};
            if ((row != skip.row || col != skip.col) && CellChange(a, b, cell) > 0) return cell;
        }
    }
    return std::nullopt;
}

// The frame's bright light blue; the board's wood and lines are far from it.
bool MarkColour(std::uint32_t pixel) {
    const int red = static_cast<int>(pixel >> 16 & 0xff);
    const int green = static_cast<int>(pixel >> 8 & 0xff);
    const int blue = static_cast<int>(pixel & 0xff);
    return red < 170 && green > 180 && blue > 220;
}

bool ShowsLastMoveMark(const RgbImage& image, const Cell& cell) {
    int marked = 0;
    for (const auto& rows : {MarkTopRows, MarkBottomRows}) {
        for (int y = CellY(cell) + rows[0]; y <= CellY(cell) + rows[1]; ++y) {
            for (int x = CellX(cell) - MarkHalfWidth; x < CellX(cell) + MarkHalfWidth; ++x) {
                marked += MarkColour(image.At(x, y)) ? 1 : 0;
            }
        }
    }
    return marked >= MarkPixelsAtLeast;
}

// The board as dealt: 32 face-down pieces, all alike, on a board that
// is not the background's plain black, and no square marked.
bool ShowsTheDealtBoard(const RgbImage& image) {
    if (image.width != PictureWidth || image.height != PictureHeight) return false;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            const Cell cell{row, col};
            if (ShowsLastMoveMark(image, cell)) return false;
            for (int dy = -CellHalfSize; dy < CellHalfSize; ++dy) {
                for (int dx = -CellHalfSize; dx < CellHalfSize; ++dx) {
                    if (image.At(CellX(cell) + dx, CellY(cell) + dy) !=
                        image.At(FirstCellX + dx, FirstCellY + dy)) {
                        return false;
                    }
                }
            }
        }
    }
    int distinct = 0;
    for (int x = FirstCellX - CellHalfSize; x < FirstCellX + CellHalfSize; ++x) {
        distinct += image.At(x, FirstCellY) != image.At(FirstCellX, FirstCellY) ? 1 : 0;
    }
    return distinct > 0;  // a picture, not a flat patch
}

class GameAtItsOwnSize : public GameWindowTest {
  protected:
    void Rest() { MoveTo(RestX, RestY); }
};

TEST_F(GameAtItsOwnSize, StartsFlipsRepliesMarksAndExits) {
    StartServer(PictureWidth, PictureHeight);
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    ASSERT_FALSE(HasFatalFailure());

    // It starts, finds its pictures and shows the dealt board.
    RgbImage dealt;
    const auto startDeadline = Clock::now() + 20s;
    do {
        ASSERT_FALSE(WaitForExit(game, 0ms)) << "the game ended at start";
        std::this_thread::sleep_for(200ms);
        Rest();
        dealt = Screen();
    } while (!ShowsTheDealtBoard(dealt) && Clock::now() < startDeadline);
    ASSERT_TRUE(ShowsTheDealtBoard(dealt)) << "no board on the screen";

    // An ordinary top-level window with the game's icon: not transient for
    // another window (the root window, say), which would make a window
    // manager treat it as a dialog.
    const std::string windowId = GameWindowId();
    ASSERT_FALSE(windowId.empty()) << "no window titled Kelvaro";
    const std::string properties = WindowProperties(windowId);
    EXPECT_NE(properties.find("_NET_WM_ICON(CARDINAL) = \tIcon ("), std::string::npos)
        << "the window has no icon";
    EXPECT_EQ(properties.find("WM_TRANSIENT_FOR"), std::string::npos) << properties;

    // A click on a square flips the piece there and marks the square.
    const Cell clicked{0, 0};
    ClickAt(CellX(clicked), CellY(clicked));
    const auto clickTime = Clock::now();
    Rest();
    RgbImage now = WaitForScreen(
        [&](const RgbImage& image) {
            return CellChange(dealt, image, clicked) > 0 && ShowsLastMoveMark(image, clicked);
        },
        2s);
    EXPECT_GT(CellChange(dealt, now, clicked), 0) << "the clicked piece was not turned over";
    EXPECT_TRUE(ShowsLastMoveMark(now, clicked)) << "the player's flip is not marked";

    // The computer replies, turning over a piece of its own, within two
    // seconds; its square takes the mark.
    std::optional<Cell> reply = ChangedCell(dealt, now, clicked);
    while (!reply && Clock::now() < clickTime + 2s) {
        std::this_thread::sleep_for(50ms);
        now = Screen();
        reply = ChangedCell(dealt, now, clicked);
    }
    ASSERT_TRUE(reply) << "no reply within two seconds of the click";
    EXPECT_TRUE(ShowsLastMoveMark(now, *reply)) << "the computer's reply is not marked";
    EXPECT_FALSE(ShowsLastMoveMark(now, clicked)) << "the player's flip is still marked";

    // The exit button ends the program with status 0.
    ClickAt(ExitX, ExitY);
    const std::optional<int> status = WaitForExit(game, 10s);
    ASSERT_TRUE(status) << "still running after the exit button";
    EXPECT_EQ(*status, 0);
    game = -1;
}

// No X server at the display named: the game says on standard error, in one
// line, that it could not open its window and SDL's reason, and ends with
// status 1.
TEST(GameWithoutAScreen, FailsWithAMessage) {
    const std::string errorFile = (std::filesystem::temp_directory_path() /
                                   ("kelvaro-no-screen-" + std::to_string(getpid()) + ".txt"))
                                      .string();
    SpawnOptions options;
    // The system's D-Bus library keeps what the video library's failed
    // start opened; a sanitizer build looks for leaks in our code only.
    options.environment = {
        {"DISPLAY", ":65000"},
        {"SDL_VIDEODRIVER", "x11"},
        {"LSAN_OPTIONS", "suppressions=" KELVARO_LSAN_SUPPRESSIONS ":print_suppressions=0"}};
    options.unset = {"WAYLAND_DISPLAY"};
    options.errorFile = errorFile;
    const pid_t game = Spawn({GameProgram()}, options);
    ASSERT_GT(game, 0);
    const std::optional<int> status = WaitForExit(game, 20s);
    if (!status) Stop(game);
    ASSERT_TRUE(status) << "still running without a screen";
    EXPECT_EQ(*status, 1);
    std::ifstream file(errorFile);
    const std::string written((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    std::filesystem::remove(errorFile);
    const std::string start = "Kelvaro could not open its window: ";
    ASSERT_EQ(written.rfind(start, 0), 0u) << written;
    const std::string reason = written.substr(start.size());
    EXPECT_GT(reason.size(), 1u) << "no reason given";
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << written;
}

}  // namespace
}  // namespace kelvaro::screenshot
