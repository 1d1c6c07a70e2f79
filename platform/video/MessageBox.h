#pragma once

// A plain message box with an OK button. Texts are UTF-8.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

inline constexpr std::uint32_t MessageBoxOk = 0;           // no icon
inline constexpr std::uint32_t MessageBoxIconHand = 0x10;  // the error icon

inline constexpr int MessageBoxIdOk = 1;

// Shows the box and waits until it is closed; MessageBoxIdOk then, 0 when it
// could not be shown (as with the headless video drivers, where nothing is
// shown and nothing waits). `owner` may be null.
int MessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t style);

// Tests: with a hook set, MessageBox calls it instead and answers its result.
using MessageBoxHook = std::function<int(WindowHandle owner, std::string_view text,
                                         std::string_view caption, std::uint32_t style)>;
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace kelvaro
