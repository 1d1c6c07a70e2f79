/*
 * Snapshots live in a fixed array: Push appends, and when the array is full it slides everything
 * down one and counts a drop. StepBack only lowers the count, so the next Push overwrites the
 * snapshot it undid.
 */
#include "app/History.h"

#include <algorithm>

namespace kelvaro {

void PositionHistory::StartWith(const Position& first, bool firstIsDeal) {
    count_ = 0;
    // Starting at 1 makes HoldsTheDeal false from the outset.
    dropped_ = firstIsDeal ? 0 : 1;
    Push(first);
}

void PositionHistory::Push(const Position& position) {
    if (count_ >= HistoryCapacity) {
        // When full at 1024, the left shift loses the oldest snapshot and leaves 1023, making room
        // for the new one.
        std::copy(snapshots_.begin() + 1, snapshots_.end(), snapshots_.begin());
        count_ = HistoryCapacity - 1;
        ++dropped_;
    }
    snapshots_[static_cast<std::size_t>(count_)] = Snapshot::Of(position);
    ++count_;
}

bool PositionHistory::StepBack() {
    if (count_ < 2) return false;  // never below the oldest snapshot held
    --count_;
    return true;
}

const Snapshot& PositionHistory::Newest() const {
    return snapshots_[static_cast<std::size_t>(std::max(count_, 1)) - 1];
}

const Snapshot* PositionHistory::Previous() const {
    return count_ >= 2 ? &snapshots_[static_cast<std::size_t>(count_ - 2)] : nullptr;
}

}  // namespace kelvaro
