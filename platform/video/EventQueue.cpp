#include <array>

#include "platform/video/EventInternal.h"
#include "platform/video/Presenter.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

// A fixed ring: queuing an event never allocates.
constexpr std::size_t QueueCapacity = 1024;

struct Ring {
    std::array<Event, QueueCapacity> slots{};
    std::size_t head = 0;
    std::size_t count = 0;

    Event& At(std::size_t i) { return slots[(head + i) % QueueCapacity]; }
};

Ring queue;

// Moves every waiting platform event into the queue, then reports the
// pointer of windows that moved under it and shows again the screens whose
// windows lost their pixels to those events.
void PumpEvents() {
    if (!EnsureVideoStarted()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) TranslateEvent(event);
    RereadPointers();
    Presenter::ShowPendingRepaints();
}

void PopFront() {
    queue.head = (queue.head + 1) % QueueCapacity;
    --queue.count;
}

}  // namespace

bool QueueEvent(const Event& event) {
    if (queue.count == QueueCapacity) {
        if (event.kind != EventKind::Quit) return false;
        --queue.count;  // the quit request must get through: it replaces the newest
    }
    queue.At(queue.count) = event;
    ++queue.count;
    return true;
}

bool MergeMouseMove(WindowHandle window, Point point) {
    if (queue.count == 0) return false;
    Event& newest = queue.At(queue.count - 1);
    if (newest.kind != EventKind::MouseMove || newest.window != window) return false;
    newest.point = point;
    return true;
}

void PurgeEvents(WindowHandle window) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue.count; ++i) {
        const Event event = queue.At(i);
        if (event.window != window || event.kind == EventKind::Quit) queue.At(kept++) = event;
    }
    queue.count = kept;
}

bool PollEvent(Event& out) {
    PumpEvents();
    if (queue.count == 0) return false;
    out = queue.At(0);
    PopFront();
    return true;
}

bool EventWaiting() {
    PumpEvents();
    return queue.count > 0;
}

void WaitForEvent() {
    PumpEvents();
    if (queue.count > 0) return;
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) return;
    TranslateEvent(event);
    PumpEvents();
}

bool PushEvent(const Event& event) {
    if (!IsWindow(event.window)) return false;
    return QueueEvent(event);
}

void PushQuit(int exitCode) {
    QueueEvent(Event{.kind = EventKind::Quit, .exitCode = exitCode});
}

}  // namespace kelvaro
