#include "app/StrongReply.h"

namespace kelvaro {

StrongReply::~StrongReply() {
    Abandon();
    Join();
}

void StrongReply::Join() {
    if (worker_.joinable()) worker_.join();
}

void StrongReply::Start(const strong::PublicBoard& board, std::uint32_t clock,
                        std::int64_t budget) {
    Abandon();
    // An abandoned search was asked to stop, so this wait is short.
    Join();
    done_ = false;
    pending_ = true;
    strong::StrongSearch& search = engines_.Strong();
    search.ClearStopRequest();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A build without threads searches at once.
    result_ = ChooseStrongAction(search, board, clock, budget);
    done_ = true;
    return;
#endif
    worker_ = std::thread([this, &search, board, clock, budget, hook = beforeSearch_] {
        if (hook) hook();
        const Action action = ChooseStrongAction(search, board, clock, budget);
        const std::lock_guard lock(mutex_);
        result_ = action;
        done_ = true;
        finished_.notify_all();
    });
}

Action StrongReply::Collect() {
    if (!pending_) return {};
    pending_ = false;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    return result_;
}

void StrongReply::Abandon() {
    if (!pending_) return;
    pending_ = false;
    engines_.Strong().RequestStop();
}

}  // namespace kelvaro
