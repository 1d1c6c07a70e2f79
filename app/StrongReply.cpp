#include "app/StrongReply.h"

namespace kelvaro {

StrongReply::~StrongReply() {
    Abandon();
    Join();
}

void StrongReply::Join() {
    if (worker_.joinable()) worker_.join();
}

void StrongReply::SetThinking(Thinking thinking, std::chrono::microseconds sliceTime) {
    Abandon();
    Join();
    thinking_ = thinking;
    sliceTime_ = sliceTime;
}

void StrongReply::Start(const strong::PublicBoard& board, std::uint32_t clock,
                        std::int64_t budget) {
    Abandon();
    // An abandoned search was asked to stop, so this wait is short.
    Join();
    done_ = false;
    pending_ = true;
    if (thinking_ == Thinking::InSlices) {
        StartInSlices(board, clock, budget);
    } else {
        StartOnWorker(board, clock, budget);
    }
}

void StrongReply::StartInSlices(const strong::PublicBoard& board, std::uint32_t clock,
                                std::int64_t budget) {
    if (beforeSearch_) beforeSearch_();
    // The search keeps its own copy of the board; an action that needs no
    // search is ready at once.
    done_ = !StartStrongAction(engines_.Strong(), board, clock, budget, result_);
}

void StrongReply::StartOnWorker(const strong::PublicBoard& board, std::uint32_t clock,
                                std::int64_t budget) {
    strong::StrongSearch& search = engines_.Strong();
    search.ClearStopRequest();
    worker_ = std::thread([this, &search, board, clock, budget, hook = beforeSearch_] {
        if (hook) hook();
        const Action action = ChooseStrongAction(search, board, clock, budget);
        const std::lock_guard lock(mutex_);
        result_ = action;
        done_ = true;
        finished_.notify_all();
    });
}

void StrongReply::Think() {
    if (StillThinking()) Advance(false);
}

void StrongReply::Advance(bool toTheEnd) {
    strong::StrongSearch& search = engines_.Strong();
    // Whole root actions, one at least, until the slice's time is used; the
    // search's result does not depend on where the slices fall.
    const auto end = std::chrono::steady_clock::now() + sliceTime_;
    bool finished = search.Step(1);
    while (!finished && (toTheEnd || std::chrono::steady_clock::now() < end)) {
        finished = search.Step(1);
    }
    if (!finished) return;
    result_ = FinishedStrongAction(search);
    done_ = true;
}

Action StrongReply::Collect() {
    if (!pending_) return {};
    if (thinking_ == Thinking::InSlices) {
        if (!done_) Advance(true);
        pending_ = false;
        return result_;
    }
    pending_ = false;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    return result_;
}

void StrongReply::Abandon() {
    if (!pending_) return;
    pending_ = false;
    // A search in slices simply gets no more steps.
    if (thinking_ == Thinking::OnWorker) engines_.Strong().RequestStop();
}

}  // namespace kelvaro
