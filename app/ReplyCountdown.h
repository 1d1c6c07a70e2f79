#pragma once

// The pause before the computer replies: a human action starts it, timer
// ticks run it down, and the tick that ends it brings the reply. While it
// runs, the human may not act against the computer. A reply not ready at its
// tick (a search thought out in slices between frames that has not finished)
// is deferred: the human still waits, and the reply comes as soon as it is
// ready.

namespace kelvaro {

// Timer ticks between a human action and the computer's reply.
inline constexpr int ReplyTicks = 2;

class ReplyCountdown {
  public:
    void Start() {
        ticks_ = ReplyTicks;
        deferred_ = false;
    }
    void Clear() {
        ticks_ = 0;
        deferred_ = false;
    }
    // The tick that ended the countdown found the reply not ready.
    void Defer() { deferred_ = true; }
    bool Deferred() const { return deferred_; }
    bool Running() const { return ticks_ > 0 || deferred_; }
    int TicksLeft() const { return ticks_; }

    // One tick off a running countdown; true on the tick that ends it.
    bool Tick() {
        if (ticks_ <= 0) return false;
        --ticks_;
        return ticks_ == 0;
    }

  private:
    int ticks_ = 0;
    bool deferred_ = false;
};

}  // namespace kelvaro
