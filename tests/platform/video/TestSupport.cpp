#include "TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/video/testing/ScreenTestHooks.h"

namespace kelvaro::test {
namespace {

LResult createAnswer = 0;

LResult RecordingProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    Recorded().push_back(RecordedMessage{window, message, wParam, lParam});
    if (message == MsgCreate) return createAnswer;
    return DefaultWindowProc(window, message, wParam, lParam);
}

const char* ClassName(bool doubleClicks) {
    static bool registered = false;
    if (!registered) {
        WindowClass windowClass;
        windowClass.windowProc = RecordingProc;
        windowClass.style = ClassStyleDoubleClicks;
        windowClass.className = "KelvaroTest";
        RegisterWindowClass(windowClass);
        windowClass.style = 0;
        windowClass.className = "KelvaroTestSingleClicks";
        RegisterWindowClass(windowClass);
        registered = true;
    }
    return doubleClicks ? "KelvaroTest" : "KelvaroTestSingleClicks";
}

// The locked surface's row `y`.
const Pixel565* Row(const LockedSurface& locked, int y) {
    return reinterpret_cast<const Pixel565*>(static_cast<const std::uint8_t*>(locked.bits) +
                                             static_cast<std::ptrdiff_t>(y) * locked.pitch);
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-gfx-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Enter() {
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

std::vector<RecordedMessage>& Recorded() {
    static std::vector<RecordedMessage> recorded;
    return recorded;
}

std::vector<RecordedMessage> RecordedOf(std::uint32_t message) {
    std::vector<RecordedMessage> matching;
    for (const RecordedMessage& m : Recorded()) {
        if (m.message == message) matching.push_back(m);
    }
    return matching;
}

void SetCreateAnswer(LResult answer) {
    createAnswer = answer;
}

WindowHandle CreateTestWindow(bool doubleClicks) {
    const DesktopSize desktop = GetDesktopSize();
    return CreateAppWindow(ClassName(doubleClicks), "Kelvaro test",
                           WindowStylePopup | WindowStyleFullscreen, 0, 0, desktop.width,
                           desktop.height);
}

std::vector<Message> DispatchAll() {
    std::vector<Message> taken;
    Message message;
    while (PeekMessage(message, PeekRemove)) {
        taken.push_back(message);
        DispatchMessage(message);
    }
    return taken;
}

void ResetPlatform() {
    Message message;
    while (PeekMessage(message, PeekRemove)) {
    }
    Recorded().clear();
    ScreenClearFailures();
    SetCreateAnswer(0);
}

Pixel565 PixelAt(const SurfacePtr& surface, int x, int y) {
    LockedSurface locked;
    if (surface->Lock(nullptr, locked) != PlatformOk) {
        ADD_FAILURE() << "cannot lock the surface";
        return 0;
    }
    const Pixel565 value = Row(locked, y)[x];
    surface->Unlock();
    return value;
}

void FillSurface(const SurfacePtr& surface, Pixel565 value) {
    LockedSurface locked;
    ASSERT_EQ(surface->Lock(nullptr, locked), PlatformOk);
    for (int y = 0; y < locked.height; ++y) {
        auto* row = const_cast<Pixel565*>(Row(locked, y));
        std::fill(row, row + locked.width, value);
    }
    surface->Unlock();
}

std::vector<Pixel565> Snapshot(const SurfacePtr& surface) {
    LockedSurface locked;
    std::vector<Pixel565> pixels;
    if (surface->Lock(nullptr, locked) != PlatformOk) return pixels;
    for (int y = 0; y < locked.height; ++y) {
        pixels.insert(pixels.end(), Row(locked, y), Row(locked, y) + locked.width);
    }
    surface->Unlock();
    return pixels;
}

std::uint32_t NewestWindowId() {
    std::uint32_t newest = 0;
    for (std::uint32_t id = 1; id < 1000; ++id) {
        if (SDL_GetWindowFromID(id) != nullptr) newest = id;
    }
    return newest;
}

}  // namespace kelvaro::test
