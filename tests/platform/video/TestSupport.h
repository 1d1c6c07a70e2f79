#pragma once

// Shared pieces of the graphics and window tests: a temporary working
// folder, a window whose procedure records every message, and reading
// pixels back from a surface.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/video/Messages.h"
#include "platform/video/Screen.h"

namespace kelvaro::test {

// Names each case of a parameterised test after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& testCase) const {
        return testCase.param.name;
    }
};

// A fresh folder under the system's temporary folder, removed at the end.
// Enter() makes it the current folder until the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    void Enter();

  private:
    std::string path_;
    std::string previous_;
};

struct RecordedMessage {
    WindowHandle window = nullptr;
    std::uint32_t message = MsgNull;
    WParam wParam = 0;
    LParam lParam = 0;
};

// Every message the test windows' procedure received, oldest first.
std::vector<RecordedMessage>& Recorded();
// Messages of one kind among them.
std::vector<RecordedMessage> RecordedOf(std::uint32_t message);
// What the procedure answers MsgCreate with (0 accepts the window).
void SetCreateAnswer(LResult answer);

// A hidden full-screen window of the recording class; with doubleClicks
// false, of a class without ClassStyleDoubleClicks.
WindowHandle CreateTestWindow(bool doubleClicks = true);

// Takes every queued message and dispatches it; returns them.
std::vector<Message> DispatchAll();
// Drops every queued message and the recording, ends leftover test failures.
void ResetPlatform();

// The id of the newest window SDL knows: the test window just made.
std::uint32_t NewestWindowId();

// The pixel at (x, y), read under a lock.
Pixel565 PixelAt(const SurfacePtr& surface, int x, int y);
// Every pixel set to one value.
void FillSurface(const SurfacePtr& surface, Pixel565 value);
// All pixels, for comparing a whole surface before and after.
std::vector<Pixel565> Snapshot(const SurfacePtr& surface);

}  // namespace kelvaro::test
