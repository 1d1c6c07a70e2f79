#pragma once

// The strong level thinks while the game goes on: the search starts on a
// copy of the public board when the reply countdown starts, and its action
// is collected at the reply tick. Meanwhile the loop keeps drawing frames and
// answering the mouse. The search runs on a worker thread, or, where there
// are no threads (a page), on the loop's own thread in slices between
// frames. A take-back or a new game abandons the search: its result is
// thrown away unclaimed.

#include <chrono>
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

enum class Thinking {
    OnWorker,  // on a thread of its own; Collect waits for it if it has not finished
    InSlices,  // on the loop's thread, a slice at every loop step (Think)
};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr Thinking DefaultThinking = Thinking::InSlices;
#else
inline constexpr Thinking DefaultThinking = Thinking::OnWorker;
#endif

class StrongReply {
  public:
    // What a loop step gives a search in slices: at least one root action,
    // then more while this time lasts; the rest of a 60 Hz frame is left to
    // the drawing and the input.
    static constexpr std::chrono::microseconds DefaultSliceTime{8000};

    StrongReply() = default;
    StrongReply(const StrongReply&) = delete;
    StrongReply& operator=(const StrongReply&) = delete;
    ~StrongReply();

    // How the searches started from now on run (a pending one is
    // abandoned); the game keeps its build's default, a test may choose.
    void SetThinking(Thinking thinking, std::chrono::microseconds sliceTime = DefaultSliceTime);
    // Starts the search for `board` (a copy is taken), abandoning any other.
    void Start(const strong::PublicBoard& board, std::uint32_t clock, std::int64_t budget);
    // Whether a search is started and not yet collected or abandoned.
    bool Pending() const { return pending_; }
    // A loop step's share of a search in slices; nothing for a worker.
    void Think();
    // The pending search needs more loop steps before its action is ready: a
    // search in slices not yet done. A worker's never does (Collect waits).
    bool StillThinking() const { return pending_ && thinking_ == Thinking::InSlices && !done_; }
    // The pending search's action: a worker's is waited for (at once if it
    // has finished, as it has unless the machine is very slow); a search in
    // slices not yet done is finished at once.
    Action Collect();
    // Abandons the pending search, asking a worker to stop early.
    void Abandon();
    // Runs before each search it starts from now on, on the thread that
    // searches: lets a test hold a worker back and watch the game go on
    // meanwhile. None in the game.
    void SetBeforeSearch(std::function<void()> hook) { beforeSearch_ = std::move(hook); }

  private:
    void Join();
    // Steps a search in slices for one slice's time, or to its end.
    void Advance(bool toTheEnd);
    void StartInSlices(const strong::PublicBoard& board, std::uint32_t clock, std::int64_t budget);
    void StartOnWorker(const strong::PublicBoard& board, std::uint32_t clock, std::int64_t budget);

    LevelEngines engines_;  // the worker's alone while a search runs
    Thinking thinking_ = DefaultThinking;
    std::chrono::microseconds sliceTime_ = DefaultSliceTime;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool pending_ = false;
    Action result_;
    std::function<void()> beforeSearch_;
};

}  // namespace kelvaro
