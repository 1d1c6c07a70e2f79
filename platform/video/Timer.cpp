#include "platform/video/Timer.h"

#include <array>
#include <atomic>

#include "platform/video/EventInternal.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

constexpr std::size_t MaxTimers = 16;

// A slot is never freed, and every start of a timer gets a new generation,
// so a tick of a stopped timer that the timer thread still delivers is
// recognised and dropped. pendingGeneration is the generation with a tick in
// the queue (0: none); the timer thread only ever sets it from 0.
struct TimerSlot {
    std::atomic<std::uint32_t> pendingGeneration{0};
    std::uint32_t generation = 0;
    SDL_TimerID sdlTimer = 0;
    WindowHandle window = nullptr;
    int id = 0;
    bool used = false;
};

std::array<TimerSlot, MaxTimers> slots;
std::uint32_t lastGeneration = 0;

void* EncodeTick(std::size_t index, std::uint32_t generation) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) |
                                   (static_cast<std::uintptr_t>(generation) << 8));
}

// Runs on SDL's timer thread: only marks the tick pending and pushes an event.
Uint32 Tick(Uint32 interval, void* param) {
    const auto code = reinterpret_cast<std::uintptr_t>(param);
    const std::size_t index = code & 0xFF;
    const auto generation = static_cast<std::uint32_t>(code >> 8);
    std::uint32_t none = 0;
    if (slots[index].pendingGeneration.compare_exchange_strong(none, generation)) {
        SDL_Event event{};
        event.type = TimerEventType();
        event.user.code = static_cast<Sint32>(index);
        event.user.data1 = param;
        if (SDL_PushEvent(&event) <= 0) slots[index].pendingGeneration = 0;
    }
    return interval;
}

TimerSlot* FindTimer(WindowHandle window, int id) {
    for (TimerSlot& slot : slots) {
        if (slot.used && slot.window == window && slot.id == id) return &slot;
    }
    return nullptr;
}

TimerSlot* FreeSlot() {
    for (TimerSlot& slot : slots) {
        if (!slot.used) return &slot;
    }
    return nullptr;
}

}  // namespace

Uint32 TimerEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void TimerEventArrived(const SDL_UserEvent& event) {
    const auto code = reinterpret_cast<std::uintptr_t>(event.data1);
    const std::size_t index = code & 0xFF;
    const auto generation = static_cast<std::uint32_t>(code >> 8);
    if (index >= MaxTimers) return;
    TimerSlot& slot = slots[index];
    std::uint32_t expected = generation;
    slot.pendingGeneration.compare_exchange_strong(expected, 0);
    if (slot.used && slot.generation == generation) {
        QueueEvent(Event{.kind = EventKind::Timer, .window = slot.window, .timerId = slot.id});
    }
}

bool StartTimer(WindowHandle window, int id, std::uint32_t periodMs) {
    if (!IsWindow(window) || periodMs == 0 || TimerEventType() == static_cast<Uint32>(-1)) {
        return false;
    }
    StopTimer(window, id);
    TimerSlot* slot = FreeSlot();
    if (slot == nullptr) return false;
    lastGeneration = lastGeneration % 0xFFFFFFu + 1;  // 24 bits beside the index, never 0
    const auto index = static_cast<std::size_t>(slot - slots.data());
    slot->sdlTimer = SDL_AddTimer(periodMs, Tick, EncodeTick(index, lastGeneration));
    if (slot->sdlTimer == 0) return false;
    slot->generation = lastGeneration;
    slot->window = window;
    slot->id = id;
    slot->used = true;
    return true;
}

bool StopTimer(WindowHandle window, int id) {
    TimerSlot* slot = FindTimer(window, id);
    if (slot == nullptr) return false;
    SDL_RemoveTimer(slot->sdlTimer);
    slot->used = false;
    slot->window = nullptr;
    return true;
}

void StopWindowTimers(WindowHandle window) {
    for (TimerSlot& slot : slots) {
        if (slot.used && slot.window == window) StopTimer(window, slot.id);
    }
}

}  // namespace kelvaro
