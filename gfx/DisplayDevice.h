#pragma once

// The display device: takes the screen for the program's window at a fixed
// picture size, keeps its back buffer, and copies the finished back buffer to
// the screen once a frame. When the screen cannot be opened the player is
// told why in a message box, and the window is destroyed, which ends the
// program.

#include <cstdint>
#include <string>

#include "platform/video/Screen.h"
#include "platform/video/Window.h"

namespace kelvaro {

// The message box shown when the screen cannot be opened: the caption, and
// the start of the text, which goes on with the reason (ScreenFailureReason).
inline constexpr const char* ScreenFailedCaption = "Kelvaro";
inline constexpr const char* ScreenFailedText = "Kelvaro could not open its screen: ";

class DisplayDevice {
  public:
    // Stores the window and size and opens the screen (OpenDisplay).
    DisplayDevice(WindowHandle deviceWindow, std::int32_t width, std::int32_t height);
    ~DisplayDevice();
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    // Opens the screen on the window; a failure ends in ReportOpenFailure.
    void OpenDisplay();
    // Copies the whole back buffer to the screen, restoring lost surfaces and
    // retrying while the screen is busy. The last screen result.
    PlatformResult Present();
    // Gives up the back buffer and the screen.
    void CloseDisplay();
    // CloseDisplay, the message box saying why the screen could not be
    // opened, then the window is destroyed.
    void ReportOpenFailure();

    // Null when the screen could not be opened, and after CloseDisplay.
    const ScreenPtr& GetScreen() const { return screen; }
    const SurfacePtr& GetBackBuffer() const { return backBuffer; }

  protected:
    ScreenPtr screen;
    SurfacePtr backBuffer;  // every frame is drawn into it
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    WindowHandle window;
};

}  // namespace kelvaro
