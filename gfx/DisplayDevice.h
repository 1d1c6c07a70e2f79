#pragma once

// The display device: takes the screen for the program's window at a fixed
// size and 16 bits per pixel, keeps a primary surface with one back buffer,
// and copies the finished back buffer to the screen once a frame. A set-up
// failure is reported to the user with a message box and ends the program by
// destroying the window.

#include <cstdint>

#include "platform/video/Screen.h"
#include "platform/video/Window.h"

namespace kelvaro {

// The message boxes of a failed set-up (texts as shown, UTF-8).
inline constexpr const char* InitFailedText = "DirectDraw Init FAILED";
inline constexpr const char* InitFailedCaption = "ERROR!";
inline constexpr const char* VersionTooOldText =
    "Direct X 的版本太低。\n请安装 Direct X 5.0 或更高的版本！";
inline constexpr const char* VersionTooOldCaption = "XXXXXXX";

class DisplayDevice {
  public:
    // Stores the window and size and sets the screen up (InitDirectDraw).
    DisplayDevice(WindowHandle deviceWindow, std::int32_t width, std::int32_t height);
    ~DisplayDevice();
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    // The seven steps of taking the screen; the first failure ends them
    // through FailInit (after the version message when the screen device is
    // too old).
    void InitDirectDraw();
    // Copies the whole back buffer to the screen, restoring lost surfaces and
    // retrying while the screen is busy. The last screen result.
    ScreenResult Present();
    // Gives up the surfaces and the screen device.
    void ReleaseDevice();
    // ReleaseDevice, the failure message, then the window is destroyed. 0.
    int FailInit();

    const ScreenDevicePtr& GetDirectDraw() const { return directDraw; }
    const SurfacePtr& GetPrimarySurface() const { return primarySurface; }
    const SurfacePtr& GetBackBuffer() const { return backBuffer; }
    std::int32_t GetScreenWidth() const { return screenWidth; }
    std::int32_t GetScreenHeight() const { return screenHeight; }
    WindowHandle GetWindow() const { return window; }

  protected:
    ScreenDevicePtr directDraw;  // null before set-up and after release
    SurfacePtr primarySurface;
    SurfacePtr backBuffer;  // every frame is drawn into it
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    WindowHandle window;
};

}  // namespace kelvaro
