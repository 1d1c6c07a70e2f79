#pragma once

// The strong level thinks on a worker thread while the game goes on: the
// search starts on a copy of the public board when the reply countdown
// starts, and its action is collected at the reply tick. Meanwhile the main
// thread keeps drawing frames and answering the mouse. A take-back or a new
// game abandons the search: its result is thrown away unclaimed.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "ai/Levels.h"
#include "ai/strong/PublicBoard.h"
#include "game/Action.h"

namespace kelvaro {

class StrongReply {
  public:
    StrongReply() = default;
    StrongReply(const StrongReply&) = delete;
    StrongReply& operator=(const StrongReply&) = delete;
    ~StrongReply();

    // Starts the search for `board` (a copy is taken), abandoning any other.
    void Start(const strong::PublicBoard& board, std::uint32_t clock, std::int64_t budget);
    // Whether a search is started and not yet collected or abandoned.
    bool Pending() const { return pending_; }
    // Waits for the pending search (at once if it has finished, as it has
    // unless the machine is very slow) and returns its action.
    Action Collect();
    // Abandons the pending search, asking it to stop early.
    void Abandon();
    // Runs on the worker thread before each search it starts from now on:
    // lets a test hold the search back and watch the game go on meanwhile.
    // None in the game.
    void SetBeforeSearch(std::function<void()> hook) { beforeSearch_ = std::move(hook); }

  private:
    void Join();

    LevelEngines engines_;  // the worker's alone while a search runs
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool pending_ = false;
    Action result_;
    std::function<void()> beforeSearch_;
};

}  // namespace kelvaro
