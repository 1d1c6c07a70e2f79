// Window timers on the page's own intervals. A tick is queued only when none
// of the same timer still waits, as on the desktop.

#include <emscripten/html5.h>

#include <map>

#include "WebWindows.h"
#include "platform/video/Timer.h"

namespace kelvaro {
namespace {

std::map<std::uintptr_t, long> intervals;  // timer id -> the page's interval

void Tick(void* user) {
    const auto id = reinterpret_cast<std::uintptr_t>(user);
    WindowHandle window = PageWindow();
    if (window != nullptr && !MessageWaits(MsgTimer, id)) {
        QueueMessage({window, MsgTimer, id, 0});
    }
}

}  // namespace

bool SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t periodMs) {
    if (!IsWindow(window)) return false;
    KillTimer(window, id);
    intervals[id] = emscripten_set_interval(&Tick, periodMs, reinterpret_cast<void*>(id));
    return true;
}

bool KillTimer(WindowHandle window, std::uintptr_t id) {
    const auto found = intervals.find(id);
    if (!IsWindow(window) || found == intervals.end()) return false;
    emscripten_clear_interval(found->second);
    intervals.erase(found);
    return true;
}

void KillAllTimers() {
    for (const auto& [id, interval] : intervals) emscripten_clear_interval(interval);
    intervals.clear();
}

}  // namespace kelvaro
