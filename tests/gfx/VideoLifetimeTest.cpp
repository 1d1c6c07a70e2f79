// The end of the window layer: ShutdownVideo destroys the windows left open
// and stops the timer thread; windows and timers made afterwards still work.

#include <SDL.h>
#include <gtest/gtest.h>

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
    ASSERT_NE(device.GetPrimarySurface(), nullptr);
    ASSERT_TRUE(SetTimer(window, 1, 10));

    ShutdownVideo();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(test::RecordedOf(MsgDestroy).size(), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);
    EXPECT_EQ(device.Present(), ScreenErrNoExclusiveMode);

    // A window made afterwards gets its timer ticks again.
    const WindowHandle again = test::CreateTestWindow();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(SetTimer(again, 1, 10));
    Message message;
    do {
        ASSERT_EQ(GetMessage(message), 1);
    } while (message.message != MsgTimer);
    EXPECT_EQ(message.window, again);
    DestroyWindow(again);
}

}  // namespace
}  // namespace kelvaro
