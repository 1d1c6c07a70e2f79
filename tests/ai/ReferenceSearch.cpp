/*
 * Builds move lists square by square through IsLegalMove and runs a depth-limited minimax with a
 * single cutoff bound, to compare against the fast generator and search. BuildMoveList gives each
 * entry an order class that depends on the node's sign. Search walks the classes from 3 down to 0,
 * makes each move, recurses with its current best as the child's bound, then takes the move back.
 * A flip is one placeholder entry that only hands over the turn.
 */
#include "tests/ai/ReferenceSearch.h"

#include "ai/Search.h"

namespace kelvaro::reference {
namespace {

// Counts every Search call, leaves included; nothing resets it.
std::uint64_t nodes = 0;

struct ListBuilder {
    Game& game;
    int sign;
    MoveList& list;
    int count = 0;

    // A move onto an occupied square is a capture. Since Search takes high classes first, the
    // computer tries Cannon captures, then other captures, then plain moves; the human tries plain
    // moves, then captures, then Cannon captures.
    void Try(int fromRow, int fromCol, int toRow, int toCol) {
        if (!OnBoard(toRow, toCol) || !game.IsLegalMove(fromRow, fromCol, toRow, toCol)) return;
        const bool capture = IsOccupied(game.board[toRow][toCol]);
        const bool cannon = IsCannonKind(KindOf(game.board[fromRow][fromCol]));
        int orderClass = 0;
        if (capture && cannon) {
            orderClass = sign > 0 ? 3 : 0;
        } else if (capture) {
            orderClass = sign > 0 ? 2 : 1;
        } else {
            orderClass = sign > 0 ? 1 : 2;
        }
        list[count++] = {fromRow, fromCol, toRow, toCol, orderClass};
    }
};

// Side -1 owns kinds 1..7 and side +1 owns kinds 8..14; any other value owns nothing.
bool BelongsToSideToMove(const Game& game, int kind) {
    if (game.sideToMove == -1) return kind >= 1 && kind <= 7;
    if (game.sideToMove == +1) return kind >= 8 && kind <= 14;
    return false;
}

}  // namespace

int BuildMoveList(Game& game, int sign, MoveList& list) {
    ListBuilder builder{game, sign, list};
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            if (!IsFaceUpCode(cell) || !BelongsToSideToMove(game, KindOf(cell))) continue;
            // A Cannon tries every square of its row and column, its own included, and IsLegalMove
            // rejects the bad ones.
            if (IsCannonKind(KindOf(cell))) {
                for (int r = 0; r < Rows; ++r) builder.Try(row, col, r, col);
                for (int c = 0; c < Cols; ++c) builder.Try(row, col, row, c);
            } else {
                builder.Try(row, col, row - 1, col);
                builder.Try(row, col, row + 1, col);
                builder.Try(row, col, row, col - 1);
                builder.Try(row, col, row, col + 1);
            }
        }
    }
    // The placeholder comes last for the computer (class 0) and first for the human (class 3).
    if (game.faceDownCount != 0) {
        list[builder.count++] = {FlipPlaceholderRow, 0, FlipPlaceholderRow, 0, sign > 0 ? 0 : 3};
    }
    return builder.count;
}

SearchResult Search(Game& game, int bound, int depth, int maxDepth) {
    ++nodes;
    if (depth == maxDepth) return {game.Evaluate(), {}};
    const int sign = game.sideToMove == game.computerSide ? +1 : -1;
    // These floors are what a node without entries returns, with no best move.
    SearchResult result{sign > 0 ? -100 : +100, {}};
    int& best = result.value;
    MoveList list;
    const int count = BuildMoveList(game, sign, list);
    for (int orderClass = 3; orderClass >= 0; --orderClass) {
        for (int i = 0; i < count; ++i) {
            const MoveEntry entry = list[i];
            if (entry.orderClass != orderClass) continue;
            int value = 0;
            // Real moves have rows 0..7; the placeholder row lies outside that range.
            if (entry.fromRow >= 0 && entry.fromRow <= 7) {
                const int movedKind = KindOf(game.board[entry.fromRow][entry.fromCol]);
                const int capturedKind = KindOf(game.board[entry.toRow][entry.toCol]);
                game.MakeMove(ActionMove, entry.fromRow, entry.fromCol, entry.toRow, entry.toCol,
                              true);
                value = reference::Search(game, best, depth + 1, maxDepth).value;
                UnmakeMove(game, entry.fromRow, entry.fromCol, entry.toRow, entry.toCol, movedKind,
                           capturedKind);
            } else {
                game.sideToMove = OtherSide(game.sideToMove);
                value = reference::Search(game, best, depth + 1, maxDepth).value;
                game.sideToMove = OtherSide(game.sideToMove);
            }
            // Only strict gains replace best, so among equal values the first one examined stays.
            // The best move is recorded only at the root.
            if (value * sign > best * sign) {
                best = value;
                if (depth == 0) result.bestMove = BestMoveOf(entry);
            }
            // With sign +1 and bound 3, a move worth 5 returns at once; a move worth 3 does not.
            if (value * sign > bound * sign) return result;
        }
    }
    return result;
}

std::uint64_t NodeCount() {
    return nodes;
}

}  // namespace kelvaro::reference
