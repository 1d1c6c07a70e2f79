// The history of board snapshots: the dealt board, then the board after every
// flip or move of either side. The screen shows the newest snapshot, and a
// take-back steps back through them.

#include <algorithm>

#include "app/App.h"

namespace kelvaro {

void App::PushHistory() {
    if (historyCount >= HistoryCapacity) {
        // Full: the oldest snapshot makes room, so that the newest position
        // is always recorded and always the one on the screen.
        std::copy(history.begin() + 1, history.end(), history.begin());
        historyCount = HistoryCapacity - 1;
        ++historyDropped;
    }
    history[static_cast<std::size_t>(historyCount)] = board;
    ++historyCount;
}

void App::TakeBackPly() {
    if (recentCount > 0) --recentCount;
    if (historyCount < 2) return;  // never below the oldest snapshot held
    --historyCount;
    board = history[static_cast<std::size_t>(historyCount) - 1];
    // The counters follow the restored board, not the position left behind.
    RecountPieces();
    // Only the real dealt position makes the sides undecided again; an older
    // snapshot that merely became the first one held keeps them.
    if (historyCount == 1 && historyDropped == 0) sidesUndecided = true;
    DropStaleSelection();
}

void App::TakeBackTwoPlies() {
    if (display->twoPlayerMode == 0 && replyCountdown != 0) return;
    // Once the deal has been dropped, plies go back in pairs only: a single
    // one would leave the same side to move on the other side's position.
    if (historyDropped > 0 && historyCount < 3) return;
    TakeBackPly();
    TakeBackPly();
}

}  // namespace kelvaro
