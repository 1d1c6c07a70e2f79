// The start and end of the window layer. Before the video system starts, the
// first name given names the program to the window system, unless the user
// has named it. At the end, ShutdownVideo destroys the windows
// left open and stops the timer thread; windows and timers made afterwards
// still work.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestSupport.h"
#include "gfx/DisplayDevice.h"
#include "platform/video/Timer.h"

namespace kelvaro {
namespace {

class VideoShutdownTest : public ::testing::Test {
  protected:
    void SetUp() override { test::ResetPlatform(); }
    void TearDown() override { test::ResetPlatform(); }
};

TEST_F(VideoShutdownTest, DestroysOpenWindowsAndStopsTheTimers) {
    const WindowHandle window = test::CreateTestWindow();
    ASSERT_NE(window, nullptr);
    DisplayDevice device(window, 640, 480);  // a renderer on the window, to go first
    ASSERT_NE(device.GetScreen(), nullptr);
    ASSERT_TRUE(StartTimer(window, 1, 10));

    ShutdownVideo();
    EXPECT_FALSE(IsWindow(window));
    test::HandleAll();
    EXPECT_EQ(test::RecordedOf(EventKind::Destroyed).size(), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);
    EXPECT_EQ(device.Present(), PlatformError::NoScreen);

    // A window made afterwards gets its timer ticks again.
    const WindowHandle again = test::CreateTestWindow();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(StartTimer(again, 1, 10));
    const std::optional<Event> tick = test::WaitForTick();
    ASSERT_TRUE(tick.has_value());
    EXPECT_EQ(tick->window, again);
    DestroyWindow(again);
}

// Gives the program a name not given before in this test program and
// answers it.
std::string NameProgram(const std::string& stem) {
    static int serial = 0;
    const std::string name = stem + std::to_string(++serial);
    NameProgramForWindowSystem(name.c_str());
    return name;
}

std::string WindowSystemClass() {
    const char* value = std::getenv("SDL_VIDEO_X11_WMCLASS");
    return value != nullptr ? value : "(unset)";
}

class WindowSystemClassTest : public ::testing::Test {
  protected:
    void SetUp() override { unsetenv("SDL_VIDEO_X11_WMCLASS"); }
    void TearDown() override { unsetenv("SDL_VIDEO_X11_WMCLASS"); }

    // The video system starts once a process and never stops: a test of what
    // happens before it needs a process of its own, as CTest gives it. A skip
    // here only ends this function: the test must return when IsSkipped().
    void NeedVideoNotStarted() {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "the video system already runs in this test program";
        }
    }
};

TEST_F(WindowSystemClassTest, FirstNameGivenNamesTheProgram) {
    NeedVideoNotStarted();
    if (IsSkipped()) return;
    const std::string first = NameProgram("KelvaroFirst");
    NameProgram("KelvaroSecond");
    EXPECT_EQ(WindowSystemClass(), first);
}

TEST_F(WindowSystemClassTest, TheUsersNameStays) {
    NeedVideoNotStarted();
    if (IsSkipped()) return;
    setenv("SDL_VIDEO_X11_WMCLASS", "ChosenByTheUser", 1);
    NameProgram("KelvaroOverridden");
    EXPECT_EQ(WindowSystemClass(), "ChosenByTheUser");
}

TEST_F(WindowSystemClassTest, TooLateOnceTheVideoSystemRuns) {
    ASSERT_GT(GetDesktopSize().width, 0);  // starts the video system
    NameProgram("KelvaroLate");
    EXPECT_EQ(WindowSystemClass(), "(unset)");  // it would not be read any more
}

}  // namespace
}  // namespace kelvaro
