#pragma once

// A plain message box with an OK button, for telling the player something
// went wrong. Texts are UTF-8.

#include <functional>
#include <string_view>

#include "platform/video/VideoTypes.h"

namespace kelvaro {

enum class MessageBoxIcon { None, Error };

// Shows the box and waits until it is closed; true then. Where no box can be
// shown (no display, or a headless video driver, where nothing may wait for a
// click) it writes "caption: text" on the standard error instead and answers
// false. `owner` may be null.
bool ShowMessageBox(WindowHandle owner, const char* text, const char* caption, MessageBoxIcon icon);

// With a hook set, ShowMessageBox calls it instead and answers its result.
// Only the test library sets one (platform/video/testing/MessageBoxRecorder.h).
using MessageBoxHook = std::function<bool(WindowHandle owner, std::string_view text,
                                          std::string_view caption, MessageBoxIcon icon)>;
MessageBoxHook& MessageBoxHookSlot();

}  // namespace kelvaro
