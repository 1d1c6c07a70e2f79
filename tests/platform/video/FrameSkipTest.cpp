// The screen leaves out frames it already shows: a present of the same
// picture uploads and presents nothing, while a changed pixel, a window event
// that loses the window's pixels, a switch to or from full screen and a
// renderer reset are shown again. Counted through the screen's test hooks.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "TestSupport.h"
#include "gfx/DisplayDevice.h"
#include "platform/video/testing/ScreenTestHooks.h"

namespace kelvaro {

// Failures name the counts, not bytes.
void PrintTo(const ScreenFrameCounts& counts, std::ostream* out) {
    *out << "{uploads " << counts.uploads << ", presents " << counts.presents << ", skips "
         << counts.skips << "}";
}

namespace {

constexpr Pixel565 FramePixel = 0x1234;

// An event as the platform delivers it: a window event of the test window,
// or one of the renderer's.
void PushEvent(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_WINDOWEVENT) {
        event.window.windowID = test::NewestWindowId();
        event.window.event = windowEvent;
    }
    SDL_PushEvent(&event);
}

// Public members: the cases below reach the window and the device.
class FrameSkipTest : public ::testing::Test {
  public:
    void SetUp() override {
        test::ResetPlatform();
        SetScreenFramePacing(false);  // the counts matter here, not the waiting
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        device = std::make_unique<DisplayDevice>(window, 640, 480);
        ASSERT_NE(device->GetBackBuffer(), nullptr);
        test::HandleAll();  // the events of making the window are not the case's
        ScreenResetFrameCounts();
    }
    void TearDown() override {
        device.reset();
        if (IsWindow(window)) DestroyWindow(window);
        SetScreenFramePacing(true);
        test::ResetPlatform();
        ScreenResetFrameCounts();
    }

    // Presents and answers what the screen did with that one frame.
    ScreenFrameCounts PresentOnce() {
        ScreenResetFrameCounts();
        EXPECT_EQ(device->Present(), PlatformOk);
        return ScreenFrameCountsSoFar();
    }

    WindowHandle window = nullptr;
    std::unique_ptr<DisplayDevice> device;
};

TEST_F(FrameSkipTest, FirstFrameIsShownEvenWhenBlack) {
    EXPECT_EQ(PresentOnce(), (ScreenFrameCounts{1, 1, 0}));
    EXPECT_EQ(PresentOnce(), (ScreenFrameCounts{0, 0, 1}));
}

struct SkipCase {
    const char* name;
    std::function<void(FrameSkipTest&)> between;  // what happens after the shown frame
    ScreenFrameCounts atOnce;                     // what the screen does right then
    ScreenFrameCounts nextFrame;                  // and with the next frame

    friend void PrintTo(const SkipCase& skipCase, std::ostream* out) { *out << skipCase.name; }
};

class FrameSkipCaseTest : public FrameSkipTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FrameSkipCaseTest, NextFrameIsShownOnlyWhenItMust) {
    test::FillSurface(device->GetBackBuffer(), FramePixel);
    ASSERT_EQ(PresentOnce().presents, 1);
    ScreenResetFrameCounts();
    GetParam().between(*this);
    EXPECT_EQ(ScreenFrameCountsSoFar(), GetParam().atOnce);
    EXPECT_EQ(PresentOnce(), GetParam().nextFrame);
    // Whatever it was, it is over once shown: the same picture again is left out.
    EXPECT_EQ(PresentOnce(), (ScreenFrameCounts{0, 0, 1}));
}

void NothingHappens(FrameSkipTest&) {}

// One pixel at the far corner, written as the scene draws.
std::function<void(FrameSkipTest&)> AfterCornerPixel(ColorRef color) {
    return [color](FrameSkipTest& test) {
        ASSERT_EQ(test.device->GetBackBuffer()->WritePixel(639, 479, color), PlatformOk);
    };
}

// A platform event, taken from the queue and handled as the main loop would.
std::function<void(FrameSkipTest&)> AfterEvent(Uint32 type, Uint8 windowEvent = 0) {
    return [type, windowEvent](FrameSkipTest&) {
        PushEvent(type, windowEvent);
        test::HandleAll();
    };
}

std::function<void(FrameSkipTest&)> AfterWindowEvent(Uint8 what) {
    return AfterEvent(SDL_WINDOWEVENT, what);
}

constexpr ScreenFrameCounts Nothing{0, 0, 0};
constexpr ScreenFrameCounts Skipped{0, 0, 1};
constexpr ScreenFrameCounts Presented{0, 1, 0};
constexpr ScreenFrameCounts Uploaded{1, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSkipCaseTest,
    ::testing::Values(
        SkipCase{"SamePicture", NothingHappens, Nothing, Skipped},
        SkipCase{"SamePixelWrittenAgain", AfterCornerPixel(UnpackRgb565(FramePixel)), Nothing,
                 Skipped},
        SkipCase{"OnePixelChanged", AfterCornerPixel(Rgb(255, 255, 255)), Nothing, Uploaded},
        SkipCase{"FocusGained", AfterWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Nothing, Skipped},
        // The window's pixels are gone: the last picture is shown again at
        // once, even if the game draws nothing (while inactive).
        SkipCase{"Exposed", AfterWindowEvent(SDL_WINDOWEVENT_EXPOSED), Presented, Skipped},
        SkipCase{"Shown", AfterWindowEvent(SDL_WINDOWEVENT_SHOWN), Presented, Skipped},
        SkipCase{"Resized", AfterWindowEvent(SDL_WINDOWEVENT_RESIZED), Presented, Skipped},
        SkipCase{"SizeChanged", AfterWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), Presented, Skipped},
        SkipCase{"Maximized", AfterWindowEvent(SDL_WINDOWEVENT_MAXIMIZED), Presented, Skipped},
        SkipCase{"Restored", AfterWindowEvent(SDL_WINDOWEVENT_RESTORED), Presented, Skipped},
        SkipCase{"DisplayChanged", AfterWindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), Presented,
                 Skipped},
        SkipCase{"AltEnterLeavesFullScreen",
                 [](FrameSkipTest& test) {
                     // What Alt+Enter on the keyboard becomes.
                     HandleWindowDefaults(Event{.kind = EventKind::KeyDown,
                                                .window = test.window,
                                                .key = Key::Return,
                                                .alt = true});
                     test::HandleAll();
                     ASSERT_FALSE(IsFullscreen(test.window));
                 },
                 Presented, Skipped},
        // The surfaces come back black, so the next picture has changed too;
        // after a device reset the texture is new and gets all of it.
        SkipCase{"RenderTargetsReset", AfterEvent(SDL_RENDER_TARGETS_RESET), Presented, Uploaded},
        SkipCase{"DeviceReset", AfterEvent(SDL_RENDER_DEVICE_RESET), Nothing, Uploaded}),
    test::CaseName());

}  // namespace
}  // namespace kelvaro
