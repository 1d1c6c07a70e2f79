// The real game program in a real window: started under a virtual X server
// from an empty folder (so it must find its pictures itself), driven with
// synthetic pointer input and watched through screen dumps.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "Process.h"
#include "XwdImage.h"

namespace kelvaro::screenshot {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The virtual screen is the game's own size, so screen and game pixels agree.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// Where things are on the game's screen.
constexpr int FirstCellX = 80, FirstCellY = 148, CellPitchX = 48, CellPitchY = 60;
constexpr int CellHalfSize = 12;  // the middle of a piece picture, inside its rim
constexpr int ExitX = 570, ExitY = 442;
constexpr int RestX = 630, RestY = 5;  // the pointer's resting place: nothing there

// The game program: the one built beside this test, unless KELVARO_GAME
// names another copy, such as an installed one.
std::string GameProgram() {
    const char* program = std::getenv("KELVARO_GAME");
    return program != nullptr ? program : KELVARO_GAME_PROGRAM;
}

struct Cell {
    int row, col;
};

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string xvfb = FindProgram("Xvfb");
        xwd = FindProgram("xwd");
        xdotool = FindProgram("xdotool");
        if (xvfb.empty() || xwd.empty() || xdotool.empty()) {
            GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed";
        }
        StartServer(xvfb);
        if (HasFatalFailure()) return;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvaro-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        emptyFolder = pattern;
    }

    void TearDown() override {
        Stop(game);
        Stop(server);
        if (!emptyFolder.empty()) std::filesystem::remove_all(emptyFolder);
    }

    // Starts the server on a free display; it names the display when ready.
    void StartServer(const std::string& xvfb) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, 0), 0);
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const std::string screen =
            std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
        server = Spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                        "-nolisten", "tcp", "-noreset"},
                       {});
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "the X server did not start";
        display = ":" + number;
    }

    Environment XEnvironment() const { return {{"DISPLAY", display}}; }

    void StartGame() {
        SpawnOptions options;
        // In a sanitizer build, leaks are looked for in our code, not in the
        // system libraries below the video library.
        options.environment = {
            {"DISPLAY", display},
            {"SDL_AUDIODRIVER", "dummy"},
            {"LSAN_OPTIONS", "suppressions=" KELVARO_LSAN_SUPPRESSIONS ":print_suppressions=0"}};
        options.unset = {"SDL_VIDEODRIVER"};
        options.folder = emptyFolder;
        game = Spawn({GameProgram()}, options);
        ASSERT_GT(game, 0);
    }

    void Pointer(const std::vector<std::string>& actions) {
        std::vector<std::string> argv{xdotool};
        argv.insert(argv.end(), actions.begin(), actions.end());
        ASSERT_TRUE(RunCapture(argv, XEnvironment())) << "xdotool failed";
    }
    void ClickAt(int x, int y) {
        Pointer({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }
    void Rest() { Pointer({"mousemove", std::to_string(RestX), std::to_string(RestY)}); }

    RgbImage Screen() {
        RgbImage image;
        const auto dump = RunCapture({xwd, "-root", "-silent"}, XEnvironment());
        std::string error;
        EXPECT_TRUE(dump && ReadXwd(*dump, image, error)) << "no screen dump: " << error;
        return image;
    }

    static int CellX(const Cell& cell) { return FirstCellX + CellPitchX * cell.col; }
    static int CellY(const Cell& cell) { return FirstCellY + CellPitchY * cell.row; }

    static int CellChange(const RgbImage& a, const RgbImage& b, const Cell& cell) {
        return CountChangedPixels(a, b, CellX(cell) - CellHalfSize, CellY(cell) - CellHalfSize,
                                  CellX(cell) + CellHalfSize, CellY(cell) + CellHalfSize);
    }

    // The first cell other than `skip` that looks different, if any.
    static std::optional<Cell> ChangedCell(const RgbImage& a, const RgbImage& b, const Cell& skip) {
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 8; ++col) {
                const Cell cell{row, col};
                if ((row != skip.row || col != skip.col) && CellChange(a, b, cell) > 0) return cell;
            }
        }
        return std::nullopt;
    }

    // The board as dealt: 32 face-down pieces, all alike, on a board that
    // is not the background's plain black.
    static bool ShowsTheDealtBoard(const RgbImage& image) {
        if (image.width != ScreenWidth || image.height != ScreenHeight) return false;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 8; ++col) {
                const Cell cell{row, col};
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

    std::string xwd, xdotool, display, emptyFolder;
    pid_t server = -1;
    pid_t game = -1;
};

TEST_F(GameWindowTest, StartsFlipsRepliesAndExits) {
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
    const auto windowId = RunCapture({xdotool, "search", "--name", "^Kelvaro$"}, XEnvironment());
    ASSERT_TRUE(windowId) << "no window titled Kelvaro";
    const std::string xprop = FindProgram("xprop");
    if (!xprop.empty()) {
        const std::string id(windowId->begin(), windowId->end());
        const auto icon =
            RunCapture({xprop, "-id", id.substr(0, id.find('\n')), "_NET_WM_ICON"}, XEnvironment());
        ASSERT_TRUE(icon);
        EXPECT_NE(std::string(icon->begin(), icon->end()).find("Icon ("), std::string::npos)
            << "the window has no icon";
    }

    // A click on a square flips the piece there.
    const Cell clicked{0, 0};
    ClickAt(CellX(clicked), CellY(clicked));
    const auto clickTime = Clock::now();
    Rest();
    RgbImage now = Screen();
    while (CellChange(dealt, now, clicked) == 0 && Clock::now() < clickTime + 2s) now = Screen();
    EXPECT_GT(CellChange(dealt, now, clicked), 0) << "the clicked piece was not turned over";

    // The computer replies, turning over a piece of its own, within two seconds.
    std::optional<Cell> reply = ChangedCell(dealt, now, clicked);
    while (!reply && Clock::now() < clickTime + 2s) {
        std::this_thread::sleep_for(50ms);
        now = Screen();
        reply = ChangedCell(dealt, now, clicked);
    }
    EXPECT_TRUE(reply) << "no reply within two seconds of the click";

    // The exit button ends the program with status 0.
    ClickAt(ExitX, ExitY);
    const std::optional<int> status = WaitForExit(game, 10s);
    ASSERT_TRUE(status) << "still running after the exit button";
    EXPECT_EQ(*status, 0);
    game = -1;
}

// With no screen to open, the program says so and fails.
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
