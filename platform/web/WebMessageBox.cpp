// A page shows no modal boxes: the text goes to the browser's console.

#include <cstdio>

#include "platform/video/MessageBox.h"

namespace kelvaro {

MessageBoxHook& MessageBoxHookSlot() {
    static MessageBoxHook hook;
    return hook;
}

bool ShowMessageBox(WindowHandle owner, const char* text, const char* caption,
                    MessageBoxIcon icon) {
    if (MessageBoxHookSlot()) return MessageBoxHookSlot()(owner, text, caption, icon);
    std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "",
                 text != nullptr ? text : "");
    return false;
}

}  // namespace kelvaro
