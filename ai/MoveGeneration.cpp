/*
 * Lists the legal moves of the side to move for the search. Each of that side's face-up pieces
 * steps to its neighbours, and a Cannon can also jump over one screen. A step may capture where
 * CaptureRule gives 1, and a jump where it gives 2. MoveWriter collects the entries: it tags each
 * one with its order class for the node's sign and drops moves the RepetitionBan forbids. With
 * MoveSet::Captures it emits neither plain moves nor the flip placeholder. RepetitionBan holds the
 * moves seen at least twice in the recent window, and HasPlainMove answers its question without
 * building a list.
 */
#include "ai/MoveGeneration.h"

#include <algorithm>

#include "ai/Analysis.h"

namespace kelvaro {
namespace {

// The square a Cannon at index pos of a line could jump to going one way:
// the first occupied cell behind the first occupied cell (the screen), or -1.
template <typename CellAt>
int JumpTarget(CellAt cellAt, int length, int pos, int step) {
    // The square at pos itself is never examined. For example, with cells [C, empty, X, empty, Y]
    // and pos 0, step +1: the first scan stops at the screen X (index 2), and the second stops at
    // Y, so the result is 4.
    int i = pos + step;
    while (i >= 0 && i < length && !IsOccupied(cellAt(i))) i += step;
    // No screen in this direction.
    if (i < 0 || i >= length) return -1;
    // Steps past the screen, so the screen itself is never a target. A screen with nothing behind
    // it gives -1.
    i += step;
    while (i >= 0 && i < length && !IsOccupied(cellAt(i))) i += step;
    return i >= 0 && i < length ? i : -1;
}

// Appends entries to list_ in call order and counts them. It reads the board only through the Try
// calls, and those calls admit an entry only when the rule allows it.
class MoveWriter {
  public:
    // Captures alone are wanted unless set is MoveSet::All; the classes follow the node's sign.
    MoveWriter(const Game& game, const RepetitionBan& ban, int sign, MoveList& list, MoveSet set)
        : game_(game),
          ban_(ban),
          classes_(OrderClassesFor(sign)),
          list_(list),
          plainMoves_(set == MoveSet::All) {}

    int Count() const { return count_; }

    // A step onto a neighbour: onto an empty square, or a capture that the
    // table allows by a step (entry 1).
    void TryStep(int row, int col, int kind, int toRow, int toCol) {
        const PieceCode target = game_.board[toRow][toCol];
        if (!IsOccupied(target)) {
            if (plainMoves_) Add(row, col, toRow, toCol, kind, classes_.plainMove);
        } else if (IsFaceUpCode(target) && game_.CaptureRule(kind, KindOf(target)) == 1) {
            Add(row, col, toRow, toCol, kind, CaptureClass(kind));
        }
    }

    // A Cannon's jump onto the first piece behind its screen (entry 2).
    void TryJump(int row, int col, int kind, int toRow, int toCol) {
        const PieceCode target = game_.board[toRow][toCol];
        // The target from JumpTarget may be face down or the mover's own piece; only a face-up
        // piece that the rule allows to be taken by a jump is admitted.
        if (IsFaceUpCode(target) && game_.CaptureRule(kind, KindOf(target)) == 2) {
            Add(row, col, toRow, toCol, kind, CaptureClass(kind));
        }
    }

    void AddPlaceholder() {
        if (!plainMoves_) return;
        // The placeholder bypasses Add, so the repetition ban never removes it.
        list_[count_++] = {FlipPlaceholderRow, 0, FlipPlaceholderRow, 0, classes_.placeholder};
    }

  private:
    int CaptureClass(int kind) const {
        // Cannon captures get their own class so that OrderClassesFor can put them first at the
        // computer's nodes.
        return IsCannonKind(kind) ? classes_.cannonCapture : classes_.capture;
    }

    void Add(int row, int col, int toRow, int toCol, int kind, int orderClass) {
        // The Empty test skips the lookup in the usual case of no ban. Captures go through Add as
        // well, so a banned capture is dropped too.
        if (!ban_.Empty() && ban_.Forbids(row, col, toRow, toCol, kind)) return;
        list_[count_++] = {row, col, toRow, toCol, orderClass};
    }

    const Game& game_;
    const RepetitionBan& ban_;
    OrderClasses classes_;
    MoveList& list_;
    bool plainMoves_;  // plain moves and the placeholder too, not captures alone
    int count_ = 0;
};

void AddStepMoves(MoveWriter& writer, int row, int col, int kind) {
    // Neighbours are tried in the kNeighbourSteps order, which keeps the list in board order.
    for (const auto& step : kNeighbourSteps) {
        const int toRow = row + step[0], toCol = col + step[1];
        if (OnBoard(toRow, toCol)) writer.TryStep(row, col, kind, toRow, toCol);
    }
}

// A Cannon tries its column from row 0 down, then its row from column 0: its
// neighbours by a step, the first piece behind a screen by a jump.
void AddCannonMoves(const Game& game, MoveWriter& writer, int row, int col, int kind) {
    const auto inColumn = [&](int r) { return game.board[r][col]; };
    const auto inRow = [&](int c) { return game.board[row][c]; };
    const int up = JumpTarget(inColumn, Rows, row, -1);
    const int down = JumpTarget(inColumn, Rows, row, +1);
    const int left = JumpTarget(inRow, Cols, col, -1);
    const int right = JumpTarget(inRow, Cols, col, +1);
    // Walking the whole column and row, rather than visiting the targets directly, emits steps and
    // jumps in board order. A jump target is at least two squares away, so it never coincides with
    // a step square.
    for (int r = 0; r < Rows; ++r) {
        if (r == row - 1 || r == row + 1) writer.TryStep(row, col, kind, r, col);
        if (r == up || r == down) writer.TryJump(row, col, kind, r, col);
    }
    for (int c = 0; c < Cols; ++c) {
        if (c == col - 1 || c == col + 1) writer.TryStep(row, col, kind, row, c);
        if (c == left || c == right) writer.TryJump(row, col, kind, row, c);
    }
}

// The kind of the side to move's face-up piece on the square, else 0.
int MovableKindAt(const Game& game, int row, int col) {
    const PieceCode cell = game.board[row][col];
    const int kind = KindOf(cell);
    // Empty, face-down and out-of-range cells give 0.
    if (!IsFaceUpCode(cell) || kind < 1 || kind > KindCount) return 0;
    return SideOfKind(kind) == game.sideToMove ? kind : 0;
}

}  // namespace

RepetitionBan::RepetitionBan(const Game& game) {
    // recentCount is clamped to 0..RecentWindow, so the scanned range stays inside recentMoves.
    const int inWindow = std::clamp(game.recentCount, 0, RecentWindow);
    const auto first = game.recentMoves.begin(), last = first + inWindow;
    for (auto it = first; it != last; ++it) {
        const bool known =
            std::find(moves_.begin(), moves_.begin() + count_, *it) != moves_.begin() + count_;
        // A move that occurs twice or more is stored once. For example, a window of A, B, A, B, C
        // bans A and B. Each ban takes two window entries, so moves_ needs at most RecentWindow /
        // 2 slots.
        if (!known && std::count(first, last, *it) >= 2) moves_[count_++] = *it;
    }
}

bool RepetitionBan::Forbids(int fromRow, int fromCol, int toRow, int toCol, int kind) const {
    const RecentMove move{fromRow, fromCol, toRow, toCol, kind};
    return std::find(moves_.begin(), moves_.begin() + count_, move) != moves_.begin() + count_;
}

OrderClasses OrderClassesFor(int sign) {
    // For the computer, Cannon capture 3 is tried first and placeholder 0 last; for the human the
    // order is reversed.
    if (sign > 0) return {3, 2, 1, 0};
    return {0, 1, 2, 3};
}

int GenerateMoves(const Game& game, const RepetitionBan& ban, int sign, MoveList& list,
                  MoveSet set) {
    MoveWriter writer(game, ban, sign, list, set);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const int kind = MovableKindAt(game, row, col);
            if (kind == 0) continue;
            if (IsCannonKind(kind)) {
                AddCannonMoves(game, writer, row, col, kind);
            } else {
                AddStepMoves(writer, row, col, kind);
            }
        }
    }
    // The placeholder comes after every move and only while some square is face down.
    if (game.faceDownCount != 0) writer.AddPlaceholder();
    return writer.Count();
}

// Plain moves are single steps for every kind, Cannons included, so checking the four neighbours
// of each movable piece is enough. The search stops at the first allowed step.
bool HasPlainMove(const Game& game, const RepetitionBan& ban) {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const int kind = MovableKindAt(game, row, col);
            if (kind == 0) continue;
            for (const auto& step : kNeighbourSteps) {
                const int toRow = row + step[0], toCol = col + step[1];
                if (OnBoard(toRow, toCol) && !IsOccupied(game.board[toRow][toCol]) &&
                    !ban.Forbids(row, col, toRow, toCol, kind)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace kelvaro
