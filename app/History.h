#pragma once

// The positions of one game, for the screen and for take-backs: the dealt
// position, then the one after every flip or move of either side. The
// screen shows the newest snapshot, never the live board, which the
// computer's search uses for its trials.

#include <array>
#include <cstdint>

#include "game/Game.h"

namespace kelvaro {

inline constexpr int HistoryCapacity = 1024;

// What a take-back restores: the board and the count of quiet plies, which
// does not follow from the board. The counters that do are recounted.
struct Snapshot {
    Board board{};
    std::int32_t quietPlies = 0;

    static Snapshot Of(const Position& position) { return {position.board, position.quietPlies}; }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class PositionHistory {
  public:
    // Forgets every snapshot and records `first` as the only one. With
    // firstIsDeal false the game has a past that is not held: a take-back
    // never reaches its deal.
    void StartWith(const Position& first, bool firstIsDeal = true);
    // Records a position as the newest snapshot. A full history drops its
    // oldest, so the newest position is always recorded.
    void Push(const Position& position);
    // Drops the newest snapshot unless it is the only one held; false then.
    bool StepBack();

    // The newest snapshot. Count() is at least 1 once StartWith has run.
    const Snapshot& Newest() const;
    // The snapshot before the newest; null while only one is held.
    const Snapshot* Previous() const;
    int Count() const { return count_; }
    // Snapshots dropped from the front since the deal (or the start).
    int Dropped() const { return dropped_; }
    // Whether the oldest snapshot held is the deal itself.
    bool HoldsTheDeal() const { return dropped_ == 0; }

  private:
    std::array<Snapshot, HistoryCapacity> snapshots_{};
    int count_ = 0;
    int dropped_ = 0;
};

}  // namespace kelvaro
