// The window and message layer: platform events become the messages the
// window procedure routes, timers tick on the window's thread, quitting and
// closing end the loop. Events are injected as SDL events, the way the
// platform delivers them.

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

// Each test starts from a reset platform and a fresh test window, and reads the native window's
// size so that pushed mouse positions can be placed relative to it.
class MessagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drains the queue and clears the recording before the window is made, so the create
        // message recorded during CreateTestWindow is the only one this test sees.
        test::ResetPlatform();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        // A failing ASSERT in SetUp stops the test body from running, so no test runs with zero
        // window sizes.
        SDL_Window* native = SDL_GetWindowFromID(WindowId());
        ASSERT_NE(native, nullptr);
        SDL_GetWindowSize(native, &windowWidth, &windowHeight);
    }
    void TearDown() override {
        // Several tests destroy the window themselves by closing it, quitting or pressing Alt+F4,
        // so it is destroyed here only if it still exists.
        if (IsWindow(window)) DestroyWindow(window);
        test::ResetPlatform();
    }

    // The SDL id of the test window: the newest window SDL knows.
    Uint32 WindowId() const {
        // Keeps the highest id that still names a window: with windows 1 and 3 alive it returns 3,
        // and with none it returns 0.
        Uint32 newest = 0;
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_GetWindowFromID(id) != nullptr) newest = id;
        }
        return newest;
    }

    // The event goes straight into SDL's queue, addressed to the test window; it becomes a message
    // only when the queue is next read.
    void PushMotion(int x, int y) {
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
        // Clicks carries the press count that the button cases turn into a plain press or a double
        // click.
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
        // Left Alt is held, so the key reaches the Alt+F4 and Alt+Enter handling.
        event.key.keysym.mod = KMOD_LALT;
        SDL_PushEvent(&event);
    }

    // The queued messages other than set-cursor ones, taken off the queue.
    std::vector<Message> Take() {
        std::vector<Message> taken;
        Message message;
        while (PeekMessage(message, PeekRemove)) taken.push_back(message);
        return taken;
    }

    WindowHandle window = nullptr;
    int windowWidth = 0;
    int windowHeight = 0;
};

// Create is delivered inside CreateTestWindow during SetUp, before any queue read. Showing the
// window gives one activation, and focusing the window that is already active adds none.
TEST_F(MessagesTest, CreateAndShowReachTheProcedureAtOnce) {
    ASSERT_EQ(test::RecordedOf(MsgCreate).size(), 1u);
    EXPECT_EQ(test::RecordedOf(MsgCreate)[0].window, window);
    ASSERT_TRUE(ShowWindow(window));
    const auto activations = test::RecordedOf(MsgActivate);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].wParam, ActivateActive);
    SetFocus(window);  // already active: no second activation
    EXPECT_EQ(test::RecordedOf(MsgActivate).size(), 1u);
}

TEST_F(MessagesTest, ProcedureCanRefuseTheWindow) {
    // A create answer of -1 makes window creation fail, and the refused window still receives one
    // destroy message.
    test::SetCreateAnswer(-1);
    EXPECT_EQ(test::CreateTestWindow(), nullptr);
    EXPECT_EQ(test::RecordedOf(MsgDestroy).size(), 1u);
}

TEST_F(MessagesTest, TimerTicksArriveAsTimerMessages) {
    ASSERT_TRUE(SetTimer(window, 1, 10));
    Message message;
    bool ticked = false;
    // At most 100 messages are read while the timer message is looked for; GetMessage gives 1 for
    // every message except quit.
    for (int i = 0; i < 100 && !ticked; ++i) {
        ASSERT_EQ(GetMessage(message), 1);
        ticked = message.message == MsgTimer;
    }
    ASSERT_TRUE(ticked);
    EXPECT_EQ(message.window, window);
    EXPECT_EQ(message.wParam, 1u);
    // The procedure records the tick only when the message is dispatched, not when GetMessage
    // takes it.
    DispatchMessage(message);
    EXPECT_EQ(test::RecordedOf(MsgTimer).size(), 1u);
    EXPECT_TRUE(KillTimer(window, 1));
    // The timer is gone after the first kill, so a second kill finds nothing and answers false.
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(MessagesTest, TicksDueWhileBusyComeAsOne) {
    ASSERT_TRUE(SetTimer(window, 7, 20));
    SDL_Delay(300);  // fifteen periods without looking at the queue
    int ticks = 0;
    // Fifteen 20 ms periods have passed, but at most two ticks may be waiting: ticks that fall due
    // while the queue is not read are merged, not stacked.
    for (const Message& m : Take()) ticks += m.message == MsgTimer ? 1 : 0;
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 2);
    KillTimer(window, 7);
}

TEST_F(MessagesTest, StoppedTimerDeliversNothingMore) {
    ASSERT_TRUE(SetTimer(window, 3, 5));
    // Several 5 ms periods pass before the kill; after it, no tick may be left in the queue, not
    // even one that was already due.
    SDL_Delay(50);
    KillTimer(window, 3);
    for (const Message& m : Take()) EXPECT_NE(m.message, MsgTimer);
}

TEST_F(MessagesTest, MouseMovesComeWithSetCursorAndMerge) {
    // The three motions merge into one move that carries the last position, (12, 22), preceded by
    // a single set-cursor message.
    PushMotion(10, 20);
    PushMotion(11, 21);
    PushMotion(12, 22);
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].message, MsgSetCursor);
    EXPECT_EQ(taken[1].message, MsgMouseMove);
    EXPECT_EQ(PointX(taken[1].lParam), 12u);
    EXPECT_EQ(PointY(taken[1].lParam), 22u);
}

TEST_F(MessagesTest, MousePositionsAreInPicturePixelsOnceTheScreenIsTaken) {
    // Once a 640×480 display device exists, positions are given in picture pixels, so the window's
    // centre becomes (320, 240).
    DisplayDevice device(window, 640, 480);
    ASSERT_NE(device.GetBackBuffer(), nullptr);
    PushMotion(windowWidth / 2, windowHeight / 2);
    auto taken = Take();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().lParam, MakePointLParam(320, 240));
    // Beyond the window the position stays on the picture's edge.
    PushMotion(-50, windowHeight * 3);
    taken = Take();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().lParam, MakePointLParam(0, 479));
}

struct ButtonCase {
    const char* name;
    Uint8 button;
    bool down;
    Uint8 clicks;
    // False makes the test replace the fixture's window with one made without double clicks.
    bool doubleClickClass;
    std::uint32_t expected;
};

class ButtonTest : public MessagesTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, ButtonsMapToMessages) {
    const ButtonCase& c = GetParam();
    if (!c.doubleClickClass) {
        // The replacement is stored in the fixture's field, so TearDown destroys whichever window
        // is current.
        DestroyWindow(window);
        window = test::CreateTestWindow(false);
        ASSERT_NE(window, nullptr);
    }
    PushButton(c.button, c.down, c.clicks, 30, 40);
    const auto taken = Take();
    // A button event must yield exactly one message, with no set-cursor message in front of it.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].window, window);
    EXPECT_EQ(taken[0].message, c.expected);
    EXPECT_EQ(taken[0].lParam, MakePointLParam(30, 40));
}

// Only a count of exactly 2 on a window with double clicks gives a double click; a count of 3, or
// a window without double clicks, gives a plain press.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(
        ButtonCase{"LeftDown", SDL_BUTTON_LEFT, true, 1, true, MsgLeftButtonDown},
        ButtonCase{"LeftUp", SDL_BUTTON_LEFT, false, 1, true, MsgLeftButtonUp},
        ButtonCase{"SecondPressIsDouble", SDL_BUTTON_LEFT, true, 2, true, MsgLeftButtonDoubleClick},
        ButtonCase{"ThirdPressIsPlain", SDL_BUTTON_LEFT, true, 3, true, MsgLeftButtonDown},
        ButtonCase{"NoDoubleWithoutClassStyle", SDL_BUTTON_LEFT, true, 2, false, MsgLeftButtonDown},
        ButtonCase{"RightDown", SDL_BUTTON_RIGHT, true, 1, true, MsgRightButtonDown},
        ButtonCase{"RightUp", SDL_BUTTON_RIGHT, false, 1, true, MsgRightButtonUp}),
    test::CaseName());

TEST_F(MessagesTest, QuitEndsGetMessageWithItsCode) {
    // The posted key comes out before the quit. Quit makes GetMessage return 0 with the code 7 in
    // wParam, and dispatching quit returns 0.
    PostMessage(window, MsgKeyDown, KeySpace, 0);
    PostQuitMessage(7);
    Message message;
    ASSERT_EQ(GetMessage(message), 1);  // what was posted first comes first
    EXPECT_EQ(message.message, MsgKeyDown);
    ASSERT_EQ(GetMessage(message), 0);
    EXPECT_EQ(message.message, MsgQuit);
    EXPECT_EQ(static_cast<int>(message.wParam), 7);
    EXPECT_EQ(DispatchMessage(message), 0);
}

TEST_F(MessagesTest, WaitMessageReturnsForATimer) {
    ASSERT_TRUE(SetTimer(window, 2, 10));
    Message message;
    bool ticked = false;
    for (int i = 0; i < 100 && !ticked; ++i) {
        // WaitMessage blocks until something is queued; up to 100 wakes are allowed for the 10 ms
        // timer to tick.
        WaitMessage();
        ticked = PeekMessage(message, PeekRemove) && message.message == MsgTimer;
    }
    EXPECT_TRUE(ticked);
}

TEST_F(MessagesTest, ClosingTheWindowDestroysIt) {
    // A close request is delivered as one close message followed by one destroy, after which the
    // window no longer exists.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    test::DispatchAll();
    EXPECT_EQ(test::RecordedOf(MsgClose).size(), 1u);
    EXPECT_EQ(test::RecordedOf(MsgDestroy).size(), 1u);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(MessagesTest, PlatformQuitRequestClosesTheWindow) {
    // The platform's quit request closes the test window just as the close button does.
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    test::DispatchAll();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(MessagesTest, AltF4ClosesTheWindow) {
    PushAltKey(SDLK_F4);
    test::DispatchAll();
    const auto keys = test::RecordedOf(MsgKeyDown);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, KeyF4);
    // The Alt flag travels in lParam alongside the F4 key code.
    EXPECT_NE(keys[0].lParam & KeyFlagAlt, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(MessagesTest, AltEnterSwitchesBetweenFullScreenAndAWindow) {
    // The test window starts in full screen, and each Alt+Enter toggles between full screen and a
    // window.
    ASSERT_TRUE(IsFullscreen(window));
    PushAltKey(SDLK_RETURN);
    test::DispatchAll();
    EXPECT_FALSE(IsFullscreen(window));
    PushAltKey(SDLK_RETURN);
    test::DispatchAll();
    EXPECT_TRUE(IsFullscreen(window));
}

TEST_F(MessagesTest, FocusChangesActivation) {
    ShowWindow(window);
    // The second reset drops the activation from ShowWindow, so only messages caused by the focus
    // events are counted; the repeated gain does not change the state.
    test::ResetPlatform();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // no change, no message
    const auto taken = Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].message, MsgActivate);
    EXPECT_EQ(taken[0].wParam, ActivateInactive);
    EXPECT_EQ(taken[1].wParam, ActivateActive);
}

TEST_F(MessagesTest, RenderResetLosesTheScreenUntilRestored) {
    DisplayDevice device(window, 640, 480);
    SDL_Event event{};
    // Take reads the queue, which turns the reset event into a lost back buffer; Present then
    // brings the buffer back.
    event.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&event);
    Take();
    EXPECT_TRUE(device.GetBackBuffer()->IsLost());
    EXPECT_EQ(device.Present(), PlatformOk);
    EXPECT_FALSE(device.GetBackBuffer()->IsLost());
}

TEST_F(MessagesTest, DestroyedWindowsMessagesAreDropped) {
    // The key posted while the window was alive, and ticks due within the 30 ms wait, must be
    // dropped once the window is destroyed; posting to the destroyed window fails.
    ASSERT_TRUE(PostMessage(window, MsgKeyDown, KeySpace, 0));
    ASSERT_TRUE(SetTimer(window, 1, 5));
    DestroyWindow(window);
    SDL_Delay(30);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(PostMessage(window, MsgKeyDown, KeySpace, 0));
}

// Without a display nothing may wait for a click: the box is not shown, and
// its caption and text go to the standard error, where a player who started
// the game from a terminal reads them.
TEST_F(MessagesTest, MessageBoxWithoutADisplayGoesToStandardError) {
    testing::internal::CaptureStderr();
    const bool shown = ShowMessageBox(window, "text", "caption", MessageBoxIcon::Error);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(shown);
    EXPECT_EQ(written, "caption: text\n");
}

}  // namespace
}  // namespace kelvaro
