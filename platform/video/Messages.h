#pragma once

// The message queue of the program's thread, fed from the platform's events.
//
// A main loop:
//     Message msg;
//     for (;;) {
//         if (PeekMessage(msg, PeekNoRemove)) {
//             if (GetMessage(msg) == 0) break;      // MsgQuit: msg.wParam is the exit code
//             DispatchMessage(msg);
//         } else if (active) {
//             RenderFrame();
//         } else {
//             WaitMessage();
//         }
//     }
//
// Messages and their arguments:
// | message                   | wParam                        | lParam                      |
// |---------------------------|-------------------------------|-----------------------------|
// | MsgCreate                 | 0                             | 0                           |
// | MsgDestroy                | 0                             | 0                           |
// | MsgActivate               | ActivateInactive/Active       | 0                           |
// | MsgClose                  | 0                             | 0                           |
// | MsgSetCursor              | 0                             | 0 (before each mouse move)  |
// | MsgTimer                  | timer id (Timer.h)            | 0                           |
// | MsgMouseMove              | 0                             | MakePointLParam(x, y)       |
// | MsgLeftButtonDown         | 0                             | MakePointLParam(x, y)       |
// | MsgLeftButtonUp           | 0                             | MakePointLParam(x, y)       |
// | MsgLeftButtonDoubleClick  | 0                             | MakePointLParam(x, y)       |
// | MsgRightButtonDown        | 0                             | MakePointLParam(x, y)       |
// | MsgRightButtonUp          | 0                             | MakePointLParam(x, y)       |
// | MsgKeyDown                | Key* code                     | KeyFlag* bits               |
// | MsgQuit                   | exit code (never dispatched)  | 0                           |
// Mouse positions are in the pixels of the picture the screen shows
// (640 x 480 once the display mode is set), held inside it, otherwise in
// window pixels. A second press within the double-click time comes as
// MsgLeftButtonDoubleClick instead of MsgLeftButtonDown when the window's
// class has ClassStyleDoubleClicks (the press order is down, up, double, up).
// Activation follows the keyboard focus. Consecutive mouse moves not yet
// taken from the queue merge into the newest.

#include <cstdint>

#include "platform/video/Window.h"

namespace kelvaro {

inline constexpr std::uint32_t MsgNull = 0;
inline constexpr std::uint32_t MsgCreate = 1;
inline constexpr std::uint32_t MsgDestroy = 2;
inline constexpr std::uint32_t MsgActivate = 3;
inline constexpr std::uint32_t MsgClose = 4;
inline constexpr std::uint32_t MsgQuit = 5;
inline constexpr std::uint32_t MsgSetCursor = 6;
inline constexpr std::uint32_t MsgTimer = 7;
inline constexpr std::uint32_t MsgKeyDown = 8;
inline constexpr std::uint32_t MsgMouseMove = 9;
inline constexpr std::uint32_t MsgLeftButtonDown = 10;
inline constexpr std::uint32_t MsgLeftButtonUp = 11;
inline constexpr std::uint32_t MsgLeftButtonDoubleClick = 12;
inline constexpr std::uint32_t MsgRightButtonDown = 13;
inline constexpr std::uint32_t MsgRightButtonUp = 14;

inline constexpr WParam ActivateInactive = 0;
inline constexpr WParam ActivateActive = 1;

// Key codes in wParam of MsgKeyDown: letters and digits as their upper-case
// ASCII codes, these few by name, KeyOther for the rest.
inline constexpr WParam KeyReturn = 0x0D;
inline constexpr WParam KeyEscape = 0x1B;
inline constexpr WParam KeySpace = 0x20;
inline constexpr WParam KeyF4 = 0x73;
inline constexpr WParam KeyOther = 0xFF;

// lParam bits of MsgKeyDown.
inline constexpr LParam KeyFlagAlt = 1 << 29;
inline constexpr LParam KeyFlagRepeat = 1 << 30;

// Mouse positions: x in the low 16 bits, y in the next 16, both unsigned.
constexpr LParam MakePointLParam(std::uint32_t x, std::uint32_t y) {
    return static_cast<LParam>((x & 0xFFFFu) | ((y & 0xFFFFu) << 16));
}
constexpr std::uint32_t LowWord(std::uintptr_t value) {
    return value & 0xFFFFu;
}
constexpr std::uint32_t HighWord(std::uintptr_t value) {
    return (value >> 16) & 0xFFFFu;
}
constexpr std::uint32_t PointX(LParam point) {
    return LowWord(static_cast<std::uintptr_t>(point));
}
constexpr std::uint32_t PointY(LParam point) {
    return HighWord(static_cast<std::uintptr_t>(point));
}

struct Message {
    WindowHandle window = nullptr;  // null for MsgQuit
    std::uint32_t message = MsgNull;
    WParam wParam = 0;
    LParam lParam = 0;
};

inline constexpr std::uint32_t PeekNoRemove = 0;
inline constexpr std::uint32_t PeekRemove = 1;

// The next message, if one waits (taking it off the queue with PeekRemove).
bool PeekMessage(Message& out, std::uint32_t flags);
// Waits for the next message and takes it: 0 for MsgQuit, 1 for any other.
int GetMessage(Message& out);
// Calls the procedure of the message's window; 0 when the window is gone.
LResult DispatchMessage(const Message& message);
// Returns once a message waits (at once when one already does).
void WaitMessage();
// Queues a message for a window, handled in turn; false when the window is
// gone or the queue is full.
bool PostMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);
// Queues MsgQuit with the exit code: GetMessage answers 0 when it comes.
void PostQuitMessage(int exitCode);

}  // namespace kelvaro
