// Taking the screen, its failures and what the user sees of them, and
// presenting with lost surfaces and a busy screen.

#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "gfx/Display.h"
#include "platform/video/ScreenTestHooks.h"

namespace kelvaro {
namespace {

class DisplayDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetPlatform();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        test::ResetPlatform();
    }

    WindowHandle window = nullptr;
};

TEST_F(DisplayDeviceTest, ReadyDeviceHasScreenAndBackBuffer) {
    test::MessageBoxRecorder boxes;
    DisplayDevice device(window, 640, 480);
    ASSERT_NE(device.GetDirectDraw(), nullptr);
    ASSERT_NE(device.GetPrimarySurface(), nullptr);
    ASSERT_NE(device.GetBackBuffer(), nullptr);
    EXPECT_EQ(device.GetBackBuffer()->Width(), 640);
    EXPECT_EQ(device.GetBackBuffer()->Height(), 480);
    EXPECT_EQ(device.Present(), ScreenOk);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(IsWindow(window));
}

struct FailureCase {
    const char* name;
    ScreenCall step;
    bool versionMessage;
};

class DisplayDeviceFailureTest : public DisplayDeviceTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DisplayDeviceFailureTest, FailedStepIsReportedAndEndsTheWindow) {
    test::MessageBoxRecorder boxes;
    ScreenFailNext(GetParam().step, ScreenErrFailed);
    DisplayDevice device(window, 640, 480);

    std::vector<test::MessageBoxRecord> expected;
    if (GetParam().versionMessage) {
        expected.push_back({nullptr, "Direct X 的版本太低。\n请安装 Direct X 5.0 或更高的版本！",
                            "XXXXXXX", MessageBoxIconHand});
    }
    expected.push_back({window, "DirectDraw Init FAILED", "ERROR!", MessageBoxOk});
    ASSERT_EQ(boxes.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes.boxes[i].owner, expected[i].owner) << i;
        EXPECT_EQ(boxes.boxes[i].text, expected[i].text) << i;
        EXPECT_EQ(boxes.boxes[i].caption, expected[i].caption) << i;
        EXPECT_EQ(boxes.boxes[i].style, expected[i].style) << i;
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(test::RecordedOf(MsgDestroy).size(), 1u);
    EXPECT_EQ(device.GetDirectDraw(), nullptr);
    EXPECT_EQ(device.GetPrimarySurface(), nullptr);
    EXPECT_EQ(device.GetBackBuffer(), nullptr);
    EXPECT_NE(device.Present(), ScreenOk);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DisplayDeviceFailureTest,
    ::testing::Values(FailureCase{"CreateDevice", ScreenCall::CreateDevice, false},
                      FailureCase{"DeviceLevel", ScreenCall::QueryDeviceLevel, true},
                      FailureCase{"CooperativeLevel", ScreenCall::SetCooperativeLevel, false},
                      FailureCase{"DisplayMode", ScreenCall::SetDisplayMode, false},
                      FailureCase{"PrimarySurface", ScreenCall::CreatePrimarySurface, false},
                      FailureCase{"SurfaceLevel", ScreenCall::QuerySurfaceLevel, false}),
    test::CaseName());

TEST_F(DisplayDeviceTest, MissingBackBufferIsNotReported) {
    test::MessageBoxRecorder boxes;
    ScreenFailNext(ScreenCall::GetAttachedSurface, ScreenErrNotFound);
    DisplayDevice device(window, 640, 480);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(IsWindow(window));
    EXPECT_NE(device.GetPrimarySurface(), nullptr);
    EXPECT_EQ(device.GetBackBuffer(), nullptr);
    EXPECT_NE(device.Present(), ScreenOk);
}

TEST_F(DisplayDeviceTest, DisplayOnAFailedDeviceLoadsNothingAndDrawsNothing) {
    test::MessageBoxRecorder boxes;
    ScreenFailNext(ScreenCall::SetDisplayMode, ScreenErrUnsupportedMode);
    Display display(window, 640, 480);
    EXPECT_FALSE(IsWindow(window));
    for (const auto& set : display.pieceImages) {
        for (const auto& piece : set) EXPECT_TRUE(piece->IsEmpty());
    }
    display.DrawScene();
    EXPECT_NE(display.Present(), ScreenOk);
}

TEST_F(DisplayDeviceTest, PresentRestoresLostSurfacesAndShowsTheRestoredBuffer) {
    DisplayDevice device(window, 640, 480);
    test::FillSurface(device.GetBackBuffer(), 0x1234);
    ScreenSimulateReset(true);
    EXPECT_TRUE(device.GetPrimarySurface()->IsLost());
    EXPECT_TRUE(device.GetBackBuffer()->IsLost());
    EXPECT_EQ(device.Present(), ScreenOk);
    EXPECT_FALSE(device.GetPrimarySurface()->IsLost());
    EXPECT_FALSE(device.GetBackBuffer()->IsLost());
    EXPECT_EQ(test::PixelAt(device.GetBackBuffer(), 320, 240), 0);  // contents are gone
}

TEST_F(DisplayDeviceTest, PresentStopsWhenARestoreFails) {
    DisplayDevice device(window, 640, 480);
    ScreenSimulateReset(false);
    ScreenFailNext(ScreenCall::Restore, ScreenErrNoExclusiveMode);
    EXPECT_EQ(device.Present(), ScreenErrNoExclusiveMode);
    EXPECT_EQ(device.Present(), ScreenOk);  // the next frame tries again
}

TEST_F(DisplayDeviceTest, PresentRetriesWhileTheScreenIsBusy) {
    DisplayDevice device(window, 640, 480);
    ScreenFailNext(ScreenCall::BltFast, ScreenErrWasStillDrawing, 5);
    EXPECT_EQ(device.Present(), ScreenOk);
    EXPECT_EQ(ScreenPendingFailures(ScreenCall::BltFast), 0);
}

TEST_F(DisplayDeviceTest, OtherPresentFailuresAreAnsweredAsTheyCome) {
    DisplayDevice device(window, 640, 480);
    ScreenFailNext(ScreenCall::BltFast, ScreenErrFailed, 2);
    EXPECT_EQ(device.Present(), ScreenErrFailed);
    EXPECT_EQ(ScreenPendingFailures(ScreenCall::BltFast), 1);
}

TEST_F(DisplayDeviceTest, ScreenIsGoneOnceTheWindowIs) {
    DisplayDevice device(window, 640, 480);
    DestroyWindow(window);
    EXPECT_EQ(device.Present(), ScreenErrNoExclusiveMode);
}

}  // namespace
}  // namespace kelvaro
