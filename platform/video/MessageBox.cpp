#include "platform/video/MessageBox.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// The headless drivers have no screen to show a box on; asking would only
// try other display systems, and one of them could wait for a click forever.
bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook() = std::move(hook);
}

int MessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t style) {
    const char* shownText = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "";
    if (Hook()) return Hook()(owner, shownText, shownCaption, style);
    if (Headless()) return 0;
    const Uint32 flags =
        (style & MessageBoxIconHand) != 0 ? static_cast<Uint32>(SDL_MESSAGEBOX_ERROR) : 0u;
    const int shown = SDL_ShowSimpleMessageBox(flags, shownCaption, shownText, NativeWindow(owner));
    return shown == 0 ? MessageBoxIdOk : 0;
}

}  // namespace kelvaro
