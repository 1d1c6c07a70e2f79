#include "platform/video/X11Decorations.h"

#include <SDL.h>

#include <cstring>

namespace kelvaro {
namespace {

// The three X library functions needed, with their C signatures; the
// display is an opaque pointer here and the atom an unsigned long, as in
// the X library's own headers. The library is loaded at run time, as SDL
// loads it, so the game needs neither its headers to build nor the library
// where another driver is used.
using OpenDisplayFunction = void* (*)(const char*);
using InternAtomFunction = unsigned long (*)(void*, const char*, int);
using CloseDisplayFunction = int (*)(void*);

}  // namespace

void PrepareX11Decorations() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    void* library = SDL_LoadObject("libX11.so.6");
    if (library == nullptr) return;
    const auto openDisplay =
        reinterpret_cast<OpenDisplayFunction>(SDL_LoadFunction(library, "XOpenDisplay"));
    const auto internAtom =
        reinterpret_cast<InternAtomFunction>(SDL_LoadFunction(library, "XInternAtom"));
    const auto closeDisplay =
        reinterpret_cast<CloseDisplayFunction>(SDL_LoadFunction(library, "XCloseDisplay"));
    // The same display SDL opened ($DISPLAY). An atom lives on the server,
    // not on the connection that made it: SDL's connection sees it.
    void* display = openDisplay != nullptr && internAtom != nullptr && closeDisplay != nullptr
                        ? openDisplay(nullptr)
                        : nullptr;
    if (display != nullptr) {
        internAtom(display, "_MOTIF_WM_HINTS", 0);  // 0: make it if it is missing
        closeDisplay(display);
    }
    SDL_UnloadObject(library);
}

}  // namespace kelvaro
