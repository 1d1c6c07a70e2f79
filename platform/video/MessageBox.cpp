#include "platform/video/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

// The headless drivers have no screen to show a box on; asking would only
// try other display systems, and one of them could wait for a click forever.
bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool ShowOnScreen(WindowHandle owner, const char* text, const char* caption, MessageBoxIcon icon) {
    if (Headless()) return false;
    const Uint32 flags =
        icon == MessageBoxIcon::Error ? static_cast<Uint32>(SDL_MESSAGEBOX_ERROR) : 0u;
    return SDL_ShowSimpleMessageBox(flags, caption, text, NativeWindow(owner)) == 0;
}

}  // namespace

MessageBoxHook& MessageBoxHookSlot() {
    static MessageBoxHook hook;
    return hook;
}

bool ShowMessageBox(WindowHandle owner, const char* text, const char* caption,
                    MessageBoxIcon icon) {
    const char* shownText = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "";
    if (MessageBoxHookSlot()) return MessageBoxHookSlot()(owner, shownText, shownCaption, icon);
    if (ShowOnScreen(owner, shownText, shownCaption, icon)) return true;
    std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
    return false;
}

}  // namespace kelvaro
