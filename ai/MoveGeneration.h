#pragma once

#include <array>

#include "ai/Search.h"
#include "game/Game.h"

namespace kelvaro {

// The plain moves that the repetition window forbids. The search never adds to
// the window, so the set is fixed for a whole search and taken once at its top.
class RepetitionBan {
  public:
    explicit RepetitionBan(const Game& game);
    bool Forbids(int fromRow, int fromCol, int toRow, int toCol, int kind) const;
    bool Empty() const { return count_ == 0; }

  private:
    // Each banned move fills two of the eight entries of the window.
    std::array<RecentMove, RecentWindow / 2> moves_{};
    int count_ = 0;
};

// The order classes of a node: the computer's node looks at Cannon captures
// first and the flip placeholder last, the human's node the other way round.
struct OrderClasses {
    int cannonCapture;
    int capture;
    int plainMove;
    int placeholder;
};
OrderClasses OrderClassesFor(int sign);

enum class MoveSet {
    All,       // every legal move and the flip placeholder
    Captures,  // the legal captures alone
};

// Fills list with every legal move of the side to move in board order (for a
// Cannon: its column from row 0, then its row from column 0; for any other
// piece: up, down, left, right), then the flip placeholder while some square
// is face down. The entries are exactly those that IsLegalMove admits, found
// without calling it. Returns the number of entries.
int GenerateMoves(const Game& game, const RepetitionBan& ban, int sign, MoveList& list,
                  MoveSet set = MoveSet::All);

// Whether the side to move has a legal plain move (a step onto an empty
// square).
bool HasPlainMove(const Game& game, const RepetitionBan& ban);

inline bool IsFlipPlaceholder(const MoveEntry& entry) {
    return entry.fromRow == FlipPlaceholderRow;
}

}  // namespace kelvaro
