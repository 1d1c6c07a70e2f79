// Window timers on the page's own intervals. A tick is queued only when none
// of the same timer still waits, as on the desktop.

#include <emscripten/html5.h>

#include <map>

#include "WebWindows.h"
#include "platform/video/Timer.h"

namespace kelvaro {
namespace {

std::map<int, long> intervals;  // timer id -> the page's interval

void Tick(void* user) {
    const auto id = static_cast<int>(reinterpret_cast<std::intptr_t>(user));
    WindowHandle window = PageWindow();
    if (window != nullptr && !TimerTickWaits(id)) {
        QueueEvent({.kind = EventKind::Timer, .window = window, .timerId = id});
    }
}

}  // namespace

bool StartTimer(WindowHandle window, int id, std::uint32_t periodMs) {
    if (!IsWindow(window)) return false;
    StopTimer(window, id);
    intervals[id] = emscripten_set_interval(
        &Tick, periodMs, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
    return true;
}

bool StopTimer(WindowHandle window, int id) {
    const auto found = intervals.find(id);
    if (!IsWindow(window) || found == intervals.end()) return false;
    emscripten_clear_interval(found->second);
    intervals.erase(found);
    return true;
}

void StopAllTimers() {
    for (const auto& [id, interval] : intervals) emscripten_clear_interval(interval);
    intervals.clear();
}

}  // namespace kelvaro
