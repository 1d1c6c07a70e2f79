#pragma once

// Shared pieces of the graphics and window tests: a temporary working
// folder, test windows whose events are recorded as they are handled, and
// reading pixels back from a surface.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/Events.h"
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

// Every event HandleAll took, oldest first.
std::vector<Event>& Recorded();
// Events of one kind among them.
std::vector<Event> RecordedOf(EventKind kind);

// A hidden borderless full-screen window of the desktop's size, with or
// without double clicks.
WindowHandle CreateTestWindow(bool doubleClicks = true);

// Takes every queued event, records it and gives it the window's default
// handling; returns them.
std::vector<Event> HandleAll();
// Waits for the next timer tick, taking the events before it; none when
// no tick came within a hundred waits.
std::optional<Event> WaitForTick();
// Drops every queued event and the recording, ends leftover test failures.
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
