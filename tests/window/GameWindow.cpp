/*
 * Drives the game inside a virtual X server. SetUp finds the X tools and makes an empty folder,
 * StartServer launches Xvfb and learns its display, and StartGame runs the game on it. The
 * pointer, key and screen helpers call xdotool and xwd with XEnvironment, and WaitForScreen polls
 * dumps until a test's condition holds. TearDown stops the game, then the server, and removes the
 * folder.
 */
#include "GameWindow.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace kelvaro::screenshot {
namespace {

using Clock = std::chrono::steady_clock;

bool Black(std::uint32_t pixel) {
    return pixel == 0;
}

bool AnyLit(const RgbImage& image, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!Black(image.At(x, y))) return true;
        }
    }
    return false;
}

}  // namespace

std::string GameProgram() {
    const char* program = std::getenv("KELVARO_GAME");
    return program != nullptr ? program : KELVARO_GAME_PROGRAM;
}

// True only when everything outside the placement is black and each of its four edges has a lit
// pixel, so the picture fills exactly that box. For {240, 0, 1440, 1080} on 1920 by 1080, columns
// 0 to 239 and 1680 to 1919 must be all black.
bool ShowsPictureAt(const RgbImage& image, const Placement& where) {
    const int right = where.left + where.width;
    const int bottom = where.top + where.height;
    if (where.left < 0 || where.top < 0 || right > image.width || bottom > image.height) {
        return false;
    }
    for (int y = 0; y < image.height; ++y) {
        const bool rowInside = y >= where.top && y < bottom;
        for (int x = 0; x < image.width; ++x) {
            if (rowInside && x >= where.left && x < right) continue;
            if (!Black(image.At(x, y))) return false;
        }
    }
    return AnyLit(image, where.left, where.top, where.left + 1, bottom) &&
           AnyLit(image, right - 1, where.top, right, bottom) &&
           AnyLit(image, where.left, where.top, right, where.top + 1) &&
           AnyLit(image, where.left, bottom - 1, right, bottom);
}

void GameWindowTest::SetUp() {
    xwd = FindProgram("xwd");
    xdotool = FindProgram("xdotool");
    xprop = FindProgram("xprop");
    // GTEST_SKIP in SetUp skips the test body, so a machine without these tools reports a skip,
    // not a failure.
    if (FindProgram("Xvfb").empty() || xwd.empty() || xdotool.empty() || xprop.empty()) {
        GTEST_SKIP() << "Xvfb, xwd, xdotool or xprop is not installed";
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-run-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so pattern then holds the folder's name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    emptyFolder = pattern;
}

void GameWindowTest::TearDown() {
    Stop(game);
    Stop(server);
    if (!emptyFolder.empty()) std::filesystem::remove_all(emptyFolder);
}

void GameWindowTest::StartServer(int width, int height) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, 0), 0);
    // Only the read end is marked close-on-exec, so Xvfb inherits just the write end, where
    // -displayfd reports its display number.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server = Spawn({FindProgram("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    screen, "-nolisten", "tcp", "-noreset", "-br"},
                   {});
    // With our write end closed, read sees end of file if Xvfb exits without writing, instead of
    // blocking forever.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "the X server did not start";
    display = ":" + number;
}

void GameWindowTest::StartGame() {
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

void GameWindowTest::Pointer(const std::vector<std::string>& actions) {
    std::vector<std::string> argv{xdotool};
    argv.insert(argv.end(), actions.begin(), actions.end());
    ASSERT_TRUE(RunCapture(argv, XEnvironment())) << "xdotool failed";
}

void GameWindowTest::MoveTo(int x, int y) {
    Pointer({"mousemove", std::to_string(x), std::to_string(y)});
}

void GameWindowTest::ClickAt(int x, int y) {
    Pointer({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void GameWindowTest::PressKeys(const std::string& keys) {
    Pointer({"key", keys});
}

RgbImage GameWindowTest::Screen() {
    RgbImage image;
    const auto dump = RunCapture({xwd, "-root", "-silent"}, XEnvironment());
    std::string error;
    // An EXPECT, not an ASSERT: a failed dump gives an empty image and WaitForScreen keeps
    // polling.
    EXPECT_TRUE(dump && ReadXwd(*dump, image, error)) << "no screen dump: " << error;
    return image;
}

RgbImage GameWindowTest::WaitForScreen(const std::function<bool(const RgbImage&)>& done,
                                       std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    RgbImage image = Screen();
    // The first dump is checked before any sleep. On timeout the last image is returned even
    // though done rejected it, so callers check it again.
    while (!done(image) && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        image = Screen();
    }
    return image;
}

std::string GameWindowTest::GameWindowId() {
    const auto found = RunCapture({xdotool, "search", "--name", "^Kelvaro$"}, XEnvironment());
    if (!found) return {};
    const std::string ids(found->begin(), found->end());
    // Only the first id is kept when several windows match the exact name.
    return ids.substr(0, ids.find('\n'));
}

std::string GameWindowTest::WindowProperties(const std::string& windowId) {
    const auto properties = RunCapture({xprop, "-id", windowId}, XEnvironment());
    return properties ? std::string(properties->begin(), properties->end()) : std::string();
}

}  // namespace kelvaro::screenshot
