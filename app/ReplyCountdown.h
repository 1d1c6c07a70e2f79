#pragma once

// The pause before the computer replies: a human action starts it, timer
// ticks run it down, and the tick that ends it brings the reply. While it
// runs, the human may not act against the computer.

namespace kelvaro {

// Timer ticks between a human action and the computer's reply.
inline constexpr int ReplyTicks = 2;

class ReplyCountdown {
  public:
    void Start() { ticks_ = ReplyTicks; }
    void Clear() { ticks_ = 0; }
    bool Running() const { return ticks_ > 0; }
    int TicksLeft() const { return ticks_; }

    // One tick off a running countdown; true on the tick that ends it.
    bool Tick() {
        if (ticks_ <= 0) return false;
        --ticks_;
        return ticks_ == 0;
    }

  private:
    int ticks_ = 0;
};

}  // namespace kelvaro
