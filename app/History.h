#pragma once

// The boards of one game, for the screen and for take-backs: the dealt
// board, then the board after every flip or move of either side. The screen
// shows the newest snapshot, never the live board, which the computer's
// search uses for its trials.

#include <array>

#include "game/Game.h"

namespace kelvaro {

inline constexpr int HistoryCapacity = 1024;

class PositionHistory {
  public:
    // Forgets every snapshot and records `first` as the only one. With
    // firstIsDeal false the game has a past that is not held: a take-back
    // never reaches its deal.
    void StartWith(const Board& first, bool firstIsDeal = true);
    // Records a board as the newest snapshot. A full history drops its
    // oldest, so the newest position is always recorded.
    void Push(const Board& board);
    // Drops the newest snapshot unless it is the only one held; false then.
    bool StepBack();

    // The newest snapshot. Count() is at least 1 once StartWith has run.
    const Board& Newest() const;
    // The snapshot before the newest; null while only one is held.
    const Board* Previous() const;
    int Count() const { return count_; }
    // Snapshots dropped from the front since the deal (or the start).
    int Dropped() const { return dropped_; }
    // Whether the oldest snapshot held is the deal itself.
    bool HoldsTheDeal() const { return dropped_ == 0; }

  private:
    std::array<Board, HistoryCapacity> snapshots_{};
    int count_ = 0;
    int dropped_ = 0;
};

}  // namespace kelvaro
