/*
 * Keeps the thread's message queue in a fixed ring and answers the peek, get, wait, post and
 * dispatch calls from it. Each reader first pumps SDL's waiting events through TranslateEvent,
 * which fills the ring through QueueMessage and MergeMouseMove, then reads from the front.
 * GetMessage and WaitMessage block in SDL_WaitEvent only while the ring is empty. MsgQuit is never
 * dispatched, and it gets into the ring even when the ring is full.
 */
#include <array>

#include "platform/video/MessageInternal.h"
#include "platform/video/Presenter.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

// A fixed ring: queuing a message never allocates.
constexpr std::size_t QueueCapacity = 1024;

struct Ring {
    std::array<Message, QueueCapacity> slots{};
    std::size_t head = 0;
    std::size_t count = 0;

    // i counts from the oldest message, so At(count) is the free slot after the newest: with head
    // 1020 and count 10, At(9) is slot 5.
    Message& At(std::size_t i) { return slots[(head + i) % QueueCapacity]; }
};

Ring queue;

// Moves every waiting platform event into the queue, then shows again the
// screens whose windows lost their pixels to those events.
void PumpEvents() {
    if (!EnsureVideoStarted()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) TranslateEvent(event);
    Presenter::ShowPendingRepaints();
}

void PopFront() {
    queue.head = (queue.head + 1) % QueueCapacity;
    --queue.count;
}

}  // namespace

bool QueueMessage(const Message& message) {
    if (queue.count == QueueCapacity) {
        if (message.message != MsgQuit) return false;
        --queue.count;  // the quit request must get through: it replaces the newest
    }
    queue.At(queue.count) = message;
    ++queue.count;
    return true;
}

bool MergeMouseMove(WindowHandle window, LParam point) {
    if (queue.count == 0) return false;
    Message& newest = queue.At(queue.count - 1);
    if (newest.message != MsgMouseMove || newest.window != window) return false;
    newest.lParam = point;
    return true;
}

void PurgeMessages(WindowHandle window) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue.count; ++i) {
        const Message message = queue.At(i);
        // Compacts in place, keeping the order; kept never passes i, so no unread slot is
        // overwritten.
        if (message.window != window || message.message == MsgQuit) queue.At(kept++) = message;
    }
    queue.count = kept;
}

bool PeekMessage(Message& out, std::uint32_t flags) {
    PumpEvents();
    if (queue.count == 0) return false;
    out = queue.At(0);
    if ((flags & PeekRemove) != 0) PopFront();
    return true;
}

int GetMessage(Message& out) {
    PumpEvents();
    // TranslateEvent may queue nothing for an event, so this waits again until the ring holds a
    // message.
    while (queue.count == 0) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) {
            // No event system at all: answer a quit rather than spin forever.
            out = Message{nullptr, MsgQuit, 0, 0};
            return 0;
        }
        TranslateEvent(event);
        PumpEvents();
    }
    out = queue.At(0);
    PopFront();
    // A MsgQuit is taken off the queue too; its exit code stays in out.wParam.
    return out.message == MsgQuit ? 0 : 1;
}

void WaitMessage() {
    PumpEvents();
    if (queue.count > 0) return;
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) return;
    TranslateEvent(event);
    PumpEvents();
}

LResult DispatchMessage(const Message& message) {
    // A message queued for a window that has since gone is answered with 0 here.
    if (message.message == MsgQuit || !IsWindow(message.window)) return 0;
    return SendMessage(message.window, message.message, message.wParam, message.lParam);
}

bool PostMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    if (!IsWindow(window)) return false;
    return QueueMessage(Message{window, message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
    QueueMessage(Message{nullptr, MsgQuit, static_cast<WParam>(exitCode), 0});
}

}  // namespace kelvaro
