// Taking the screen, its failures and what the user sees of them, and
// presenting with lost surfaces and a busy screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/Display.h"
#include "platform/video/testing/MessageBoxRecorder.h"
#include "platform/video/testing/ScreenTestHooks.h"
#include "tests/platform/video/TestSupport.h"

namespace kelvaro {
namespace {

// Every test starts from a reset platform and a fresh window, and the platform is reset again
// afterwards.
class DisplayDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetPlatform();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Many tests end the window themselves, since a failed screen destroys it. IsWindow keeps
        // TearDown from destroying it a second time.
        if (IsWindow(window)) DestroyWindow(window);
        test::ResetPlatform();
    }

    WindowHandle window = nullptr;
};

// The success path: no message box, a front surface, a back buffer of the asked 640 x 480, a
// Present that succeeds, and a window that stays open.
TEST_F(DisplayDeviceTest, ReadyDeviceHasScreenAndBackBuffer) {
    MessageBoxRecorder boxes;
    DisplayDevice device(window, 640, 480);
    ASSERT_NE(device.GetScreen(), nullptr);
    ASSERT_NE(device.GetScreen()->Front(), nullptr);
    ASSERT_NE(device.GetBackBuffer(), nullptr);
    EXPECT_EQ(device.GetBackBuffer()->Width(), 640);
    EXPECT_EQ(device.GetBackBuffer()->Height(), 480);
    EXPECT_EQ(device.Present(), PlatformOk);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(IsWindow(window));
}

// Pairs a screen step with the words that must name it in the error box.
struct FailureCase {
    const char* name;
    ScreenStep step;
    const char* what;  // the failed step as the player reads it
};

class DisplayDeviceFailureTest : public DisplayDeviceTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

// One box, over the window, says in plain words what could not be done and
// gives SDL's own reason; then the window goes, which ends the program.
TEST_P(DisplayDeviceFailureTest, FailedStepIsReportedWithSdlsReasonAndEndsTheWindow) {
    MessageBoxRecorder boxes;
    // Arms one failure at the chosen step, so the constructor below runs into it.
    ScreenFailNext(GetParam().step, PlatformError::SystemRefused);
    DisplayDevice device(window, 640, 480);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    const MessageBoxRecord& box = boxes.boxes[0];
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.caption, "Kelvaro");
    // The text is a fixed prefix, then the step's wording, then the reason in parentheses. For
    // StartVideo this gives "Kelvaro could not open its screen: the video system did not start ("
    // followed by SimulatedVideoError and ")".
    EXPECT_EQ(box.text, std::string("Kelvaro could not open its screen: ") + GetParam().what +
                            " (" + SimulatedVideoError + ")");
    EXPECT_EQ(box.icon, MessageBoxIcon::Error);
    // The window is already gone when the constructor returns. HandleAll then pumps the queued
    // messages, and exactly one Destroyed event must be recorded.
    EXPECT_FALSE(IsWindow(window));
    test::HandleAll();
    EXPECT_EQ(test::RecordedOf(EventKind::Destroyed).size(), 1u);
    // A failed device hands out no screen and no back buffer, and Present reports an error rather
    // than drawing.
    EXPECT_EQ(device.GetScreen(), nullptr);
    EXPECT_EQ(device.GetBackBuffer(), nullptr);
    EXPECT_NE(device.Present(), PlatformOk);
}

// CaseName names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Steps, DisplayDeviceFailureTest,
    ::testing::Values(
        FailureCase{"StartVideo", ScreenStep::StartVideo, "the video system did not start"},
        FailureCase{"CheckVersion", ScreenStep::CheckVersion, "the SDL video library is too old"},
        FailureCase{"TakeWindow", ScreenStep::TakeWindow,
                    "no renderer could draw in the game's window"},
        FailureCase{"PictureSize", ScreenStep::SetPictureSize,
                    "the screen could not show a picture of the game's size"},
        FailureCase{"FrontAndBack", ScreenStep::CreateFrontAndBack,
                    "there was no memory for the screen's pictures"}),
    test::CaseName());

// A real failure rather than a simulated one: the window is gone before the
// screen is opened, and the reason says so.
TEST_F(DisplayDeviceTest, WindowGoneBeforeTheScreenIsReportedAsSuch) {
    MessageBoxRecorder boxes;
    // Destroying the window first makes the TakeWindow step fail on its own, without an armed
    // failure. The reason in parentheses then comes from the window layer.
    DestroyWindow(window);
    DisplayDevice device(window, 640, 480);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Kelvaro could not open its screen: no renderer could draw in the game's window "
              "(the window is gone)");
    EXPECT_EQ(device.GetScreen(), nullptr);
}

// A whole Display built over a device whose picture-size step fails. Every piece image stays
// empty, DrawScene must return without drawing, and Present still reports an error.
TEST_F(DisplayDeviceTest, DisplayOnAFailedDeviceLoadsNothingAndDrawsNothing) {
    MessageBoxRecorder boxes;
    ScreenFailNext(ScreenStep::SetPictureSize, PlatformError::UnsupportedMode);
    Display display(window, 640, 480);
    EXPECT_FALSE(IsWindow(window));
    for (const auto& set : display.pieceImages) {
        for (const auto& piece : set) EXPECT_TRUE(piece->IsEmpty());
    }
    display.DrawScene(UiState{}, BoardView{});
    EXPECT_NE(display.Present(), PlatformOk);
}

TEST_F(DisplayDeviceTest, PresentRestoresLostSurfacesAndShowsTheRestoredBuffer) {
    DisplayDevice device(window, 640, 480);
    // The buffer is filled first so that the pixel read below shows the contents did not survive
    // the restore: it reads 0, not 0x1234.
    test::FillSurface(device.GetBackBuffer(), 0x1234);
    ScreenSimulateReset(true);
    EXPECT_TRUE(device.GetScreen()->Front()->IsLost());
    EXPECT_TRUE(device.GetBackBuffer()->IsLost());
    // Present restores both lost surfaces before showing the frame and succeeds.
    EXPECT_EQ(device.Present(), PlatformOk);
    EXPECT_FALSE(device.GetScreen()->Front()->IsLost());
    EXPECT_FALSE(device.GetBackBuffer()->IsLost());
    EXPECT_EQ(test::PixelAt(device.GetBackBuffer(), 320, 240), 0);  // contents are gone
}

TEST_F(DisplayDeviceTest, PresentStopsWhenARestoreFails) {
    DisplayDevice device(window, 640, 480);
    ScreenSimulateReset(false);
    // Only the next Restore fails. Present returns that error, and the following Present restores
    // and succeeds, so one failed restore does not stick.
    ScreenFailNext(ScreenStep::Restore, PlatformError::NoScreen);
    EXPECT_EQ(device.Present(), PlatformError::NoScreen);
    EXPECT_EQ(device.Present(), PlatformOk);  // the next frame tries again
}

TEST_F(DisplayDeviceTest, PresentRetriesWhileTheScreenIsBusy) {
    DisplayDevice device(window, 640, 480);
    // Five Busy failures are queued. Present keeps retrying through all five, returns Ok and
    // leaves none pending.
    ScreenFailNext(ScreenStep::Blit, PlatformError::Busy, 5);
    EXPECT_EQ(device.Present(), PlatformOk);
    EXPECT_EQ(ScreenPendingFailures(ScreenStep::Blit), 0);
}

TEST_F(DisplayDeviceTest, OtherPresentFailuresAreAnsweredAsTheyCome) {
    DisplayDevice device(window, 640, 480);
    // Two SystemRefused failures are queued. Present returns on the first without retrying, so one
    // stays pending.
    ScreenFailNext(ScreenStep::Blit, PlatformError::SystemRefused, 2);
    EXPECT_EQ(device.Present(), PlatformError::SystemRefused);
    EXPECT_EQ(ScreenPendingFailures(ScreenStep::Blit), 1);
}

TEST_F(DisplayDeviceTest, ScreenIsGoneOnceTheWindowIs) {
    DisplayDevice device(window, 640, 480);
    // The window goes after the device was made, and the next Present reports NoScreen.
    DestroyWindow(window);
    EXPECT_EQ(device.Present(), PlatformError::NoScreen);
}

}  // namespace
}  // namespace kelvaro
