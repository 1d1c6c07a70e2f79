#pragma once

// The real game program under a virtual X server with no window manager,
// started from an empty folder (so it must find its pictures itself),
// driven with synthetic pointer and key input and watched through screen
// dumps and window properties.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Process.h"
#include "XwdImage.h"

namespace kelvaro::screenshot {

// The game's picture size.
inline constexpr int PictureWidth = 640;
inline constexpr int PictureHeight = 480;

// The game program: the one built beside the test, unless KELVARO_GAME
// names another copy, such as an installed one.
std::string GameProgram();

// A rectangle of the screen: where the game's picture is shown.
struct Placement {
    int left, top, width, height;
    // The screen pixel showing the picture's pixel (x, y).
    int ScreenX(int x) const { return left + x * width / PictureWidth; }
    int ScreenY(int y) const { return top + y * height / PictureHeight; }
};

// True when the picture fills `where` and everything around it is black:
// each of its four edges shows something, no pixel outside it does.
bool ShowsPictureAt(const RgbImage& image, const Placement& where);

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the X server at that size; it names its display when ready.
    void StartServer(int width, int height);
    void StartGame();

    void Pointer(const std::vector<std::string>& actions);
    void MoveTo(int x, int y);
    void ClickAt(int x, int y);
    void PressKeys(const std::string& keys);

    RgbImage Screen();
    // Screen dumps until one satisfies `done` or `limit` has passed; the last.
    RgbImage WaitForScreen(const std::function<bool(const RgbImage&)>& done,
                           std::chrono::milliseconds limit);
    // The game's window (xdotool's decimal id); empty when there is none.
    std::string GameWindowId();
    // What xprop says about the game's window.
    std::string WindowProperties(const std::string& windowId);

    Environment XEnvironment() const { return {{"DISPLAY", display}}; }

    std::string xwd, xdotool, xprop, display, emptyFolder;
    pid_t server = -1;
    pid_t game = -1;
};

}  // namespace kelvaro::screenshot
