// The window and event layer: platform events become the program's events,
// timers tick on the window's thread, quitting and closing end the loop.
// Events are injected as SDL events, the way the platform delivers them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestSupport.h"
#include "gfx/DisplayDevice.h"
#include "platform/video/MessageBox.h"
#include "platform/video/Timer.h"

namespace kelvaro {
namespace {

// Each case starts from a reset platform with a new test window, whose SDL size is kept so motion
// events can aim at points relative to it.
class EventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetPlatform();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        SDL_Window* native = SDL_GetWindowFromID(WindowId());
        ASSERT_NE(native, nullptr);
        SDL_GetWindowSize(native, &windowWidth, &windowHeight);
    }
    void TearDown() override {
        // Several cases destroy the window through events, so it is only destroyed here if it
        // still exists.
        if (IsWindow(window)) DestroyWindow(window);
        test::ResetPlatform();
    }

    // The SDL id of the test window: the newest window SDL knows.
    Uint32 WindowId() const {
        Uint32 newest = 0;
        // Scans ids 1 to 999 and keeps the highest one that maps to a window. A window with an id
        // outside that range is not found, and the result is 0.
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_GetWindowFromID(id) != nullptr) newest = id;
        }
        return newest;
    }

    void PushMotion(int x, int y) {
        // Value-initialised, so every field that is not set below is zero.
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = WindowId();
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }

    void PushButton(Uint8 button, bool down, Uint8 clicks, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = WindowId();
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = clicks;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = WindowId();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    void PushAltKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = WindowId();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        // Only the left Alt modifier is set, which is enough for the Alt shortcuts below.
        event.key.keysym.mod = KMOD_LALT;
        SDL_PushEvent(&event);
    }

    // The queued events, taken off the queue.
    std::vector<Event> Take() {
        // Drains the queue through PollEvent, so each event goes through the program's own
        // translation.
        std::vector<Event> taken;
        Event event;
        while (PollEvent(event)) taken.push_back(event);
        return taken;
    }

    WindowHandle window = nullptr;
    int windowWidth = 0;
    int windowHeight = 0;
};

TEST_F(EventsTest, ShowingTheWindowActivatesItOnce) {
    ASSERT_TRUE(ShowWindow(window));
    test::HandleAll();
    const auto activations = test::RecordedOf(EventKind::Activate);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].window, window);
    EXPECT_TRUE(activations[0].active);
    // The window is already active, so focusing it again must not record a second activation.
    SetFocus(window);  // already active: no second activation
    test::HandleAll();
    EXPECT_EQ(test::RecordedOf(EventKind::Activate).size(), 1u);
}

TEST_F(EventsTest, TimerTicksArriveAsTimerEvents) {
    ASSERT_TRUE(StartTimer(window, 1, 10));
    const std::optional<Event> tick = test::WaitForTick();
    ASSERT_TRUE(tick.has_value());
    EXPECT_EQ(tick->window, window);
    EXPECT_EQ(tick->timerId, 1);
    EXPECT_TRUE(StopTimer(window, 1));
    // The second stop fails because the timer is already gone.
    EXPECT_FALSE(StopTimer(window, 1));
}

TEST_F(EventsTest, TicksDueWhileBusyComeAsOne) {
    ASSERT_TRUE(StartTimer(window, 7, 20));
    SDL_Delay(300);  // fifteen periods without looking at the queue
    int ticks = 0;
    for (const Event& e : Take()) ticks += e.kind == EventKind::Timer ? 1 : 0;
    // The fifteen overdue ticks collapse into one. A second one is allowed, for a tick that falls
    // due while the queue is being drained.
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 2);
    StopTimer(window, 7);
}

TEST_F(EventsTest, StoppedTimerDeliversNothingMore) {
    ASSERT_TRUE(StartTimer(window, 3, 5));
    SDL_Delay(50);
    StopTimer(window, 3);
    // Ticks that were already due when the timer stopped must not show up either.
    for (const Event& e : Take()) EXPECT_NE(e.kind, EventKind::Timer);
}

TEST_F(EventsTest, MouseMovesMerge) {
    PushMotion(10, 20);
    PushMotion(11, 21);
    PushMotion(12, 22);
    // The three moves merge into one event that carries the last position.
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].kind, EventKind::MouseMove);
    EXPECT_EQ(taken[0].point, (Point{12, 22}));
}

TEST_F(EventsTest, MousePositionsAreInPicturePixelsOnceTheScreenIsTaken) {
    // Once the device holds the 640x480 picture, window coordinates are scaled to it, so the
    // window's centre becomes (320, 240).
    DisplayDevice device(window, 640, 480);
    ASSERT_NE(device.GetBackBuffer(), nullptr);
    PushMotion(windowWidth / 2, windowHeight / 2);
    auto taken = Take();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().point, (Point{320, 240}));
    // Beyond the window the position stays on the picture's edge.
    PushMotion(-50, windowHeight * 3);
    taken = Take();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().point, (Point{0, 479}));
}

struct ButtonCase {
    const char* name;
    Uint8 button;
    bool down;
    Uint8 clicks;
    // False makes the case remake the window through CreateTestWindow(false), so that a second
    // press is not read as a double click.
    bool doubleClickWindow;
    EventKind expected;
};

class ButtonTest : public EventsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, ButtonsMapToEvents) {
    const ButtonCase& c = GetParam();
    if (!c.doubleClickWindow) {
        DestroyWindow(window);
        window = test::CreateTestWindow(false);
        ASSERT_NE(window, nullptr);
        // Discards the events that ending the first window left in the queue, so that only the
        // button event is counted.
        Take();  // the end of the first window
    }
    PushButton(c.button, c.down, c.clicks, 30, 40);
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].window, window);
    EXPECT_EQ(taken[0].kind, c.expected);
    EXPECT_EQ(taken[0].point, (Point{30, 40}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(
        ButtonCase{"LeftDown", SDL_BUTTON_LEFT, true, 1, true, EventKind::LeftDown},
        ButtonCase{"LeftUp", SDL_BUTTON_LEFT, false, 1, true, EventKind::LeftUp},
        ButtonCase{"SecondPressIsDouble", SDL_BUTTON_LEFT, true, 2, true,
                   EventKind::LeftDoubleClick},
        ButtonCase{"ThirdPressIsPlain", SDL_BUTTON_LEFT, true, 3, true, EventKind::LeftDown},
        ButtonCase{"NoDoubleUnlessAsked", SDL_BUTTON_LEFT, true, 2, false, EventKind::LeftDown},
        ButtonCase{"RightDown", SDL_BUTTON_RIGHT, true, 1, true, EventKind::RightDown},
        ButtonCase{"RightUp", SDL_BUTTON_RIGHT, false, 1, true, EventKind::RightUp}),
    test::CaseName());

TEST_F(EventsTest, QuitComesInTurnWithItsCode) {
    // Program events and the quit request share one queue and come out in the order they were
    // pushed.
    ASSERT_TRUE(PushEvent(Event{.kind = EventKind::KeyDown, .window = window, .key = Key::Space}));
    PushQuit(7);
    Event event;
    ASSERT_TRUE(PollEvent(event));  // what was pushed first comes first
    EXPECT_EQ(event.kind, EventKind::KeyDown);
    EXPECT_EQ(event.key, Key::Space);
    ASSERT_TRUE(PollEvent(event));
    EXPECT_EQ(event.kind, EventKind::Quit);
    EXPECT_EQ(event.exitCode, 7);
    // A quit event belongs to no window.
    EXPECT_EQ(event.window, nullptr);
}

TEST_F(EventsTest, WaitForEventReturnsForATimer) {
    ASSERT_TRUE(StartTimer(window, 2, 10));
    Event event;
    bool ticked = false;
    // WaitForEvent may return for other events, so the loop polls after each wait and gives up
    // after 100 tries.
    for (int i = 0; i < 100 && !ticked; ++i) {
        WaitForEvent();
        ticked = PollEvent(event) && event.kind == EventKind::Timer;
    }
    EXPECT_TRUE(ticked);
}

TEST_F(EventsTest, ClosingTheWindowDestroysIt) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    test::HandleAll();
    // A close request records Close and then Destroyed, and the window no longer exists.
    EXPECT_EQ(test::RecordedOf(EventKind::Close).size(), 1u);
    EXPECT_EQ(test::RecordedOf(EventKind::Destroyed).size(), 1u);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(EventsTest, PlatformQuitRequestClosesTheWindow) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    test::HandleAll();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(EventsTest, AltF4ClosesTheWindow) {
    PushAltKey(SDLK_F4);
    test::HandleAll();
    const auto keys = test::RecordedOf(EventKind::KeyDown);
    ASSERT_EQ(keys.size(), 1u);
    // The Alt+F4 key press is still delivered, with alt set, before the window closes.
    EXPECT_EQ(keys[0].key, Key::F4);
    EXPECT_TRUE(keys[0].alt);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(EventsTest, AltEnterSwitchesBetweenFullScreenAndAWindow) {
    // The test window starts in full screen, and each Alt+Enter toggles between full screen and a
    // window.
    ASSERT_TRUE(IsFullscreen(window));
    PushAltKey(SDLK_RETURN);
    test::HandleAll();
    EXPECT_FALSE(IsFullscreen(window));
    PushAltKey(SDLK_RETURN);
    test::HandleAll();
    EXPECT_TRUE(IsFullscreen(window));
}

TEST_F(EventsTest, FocusChangesActivation) {
    ShowWindow(window);
    // Resets after showing, so that the activation caused by ShowWindow is not among the events
    // taken below.
    test::ResetPlatform();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // no change, no message
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].kind, EventKind::Activate);
    EXPECT_FALSE(taken[0].active);
    EXPECT_EQ(taken[1].kind, EventKind::Activate);
    EXPECT_TRUE(taken[1].active);
}

TEST_F(EventsTest, RenderResetLosesTheScreenUntilRestored) {
    DisplayDevice device(window, 640, 480);
    SDL_Event event{};
    event.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&event);
    // Taking the queue handles the reset, which marks the back buffer lost until the next Present
    // brings it back.
    Take();
    EXPECT_TRUE(device.GetBackBuffer()->IsLost());
    EXPECT_EQ(device.Present(), PlatformOk);
    EXPECT_FALSE(device.GetBackBuffer()->IsLost());
}

// What was queued for a destroyed window goes; only the news of its end stays.
TEST_F(EventsTest, DestroyedWindowsEventsAreDropped) {
    const Event key{.kind = EventKind::KeyDown, .window = window, .key = Key::Space};
    ASSERT_TRUE(PushEvent(key));
    ASSERT_TRUE(StartTimer(window, 1, 5));
    DestroyWindow(window);
    // Gives the 5-ms timer time to fire several times after the window is gone. None of those
    // ticks may reach the queue.
    SDL_Delay(30);
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].kind, EventKind::Destroyed);
    EXPECT_EQ(taken[0].window, window);
    // Pushing an event for a window that no longer exists is refused.
    EXPECT_FALSE(PushEvent(key));
}

// Without a display nothing may wait for a click: the box is not shown, and
// its caption and text go to the standard error, where a player who started
// the game from a terminal reads them.
TEST_F(EventsTest, MessageBoxWithoutADisplayGoesToStandardError) {
    testing::internal::CaptureStderr();
    // Returns false because the box is not shown. The caption and the text go to standard error as
    // "caption: text".
    const bool shown = ShowMessageBox(window, "text", "caption", MessageBoxIcon::Error);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(shown);
    EXPECT_EQ(written, "caption: text\n");
}

}  // namespace
}  // namespace kelvaro
