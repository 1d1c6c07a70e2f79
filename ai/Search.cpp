#include "ai/Search.h"

#include <algorithm>

#include "ai/Analysis.h"
#include "ai/MoveGeneration.h"

namespace kelvaro {
namespace {

std::uint64_t searchNodes = 0;

// Wider than any value a node can return (the floors are +-100).
constexpr int kInfinity = 1000000;

// Evaluates the search from one position. The top node examines its moves in
// the documented order with its single bound and strict improvements, so the
// value and the recorded first move are exactly those of the plain search.
// Below the top every node only has to deliver the plain minimax value (the
// floors make the plain search compute exactly that wherever it matters to
// the top), so the inner nodes use a full alpha-beta window, captures first,
// and score the last ply without making the moves.
class Searcher {
  public:
    explicit Searcher(Game& game) : game_(game), ban_(game) {}

    SearchResult SearchFromTop(int bound, int depth, int maxDepth) {
        ++searchNodes;
        if (depth >= maxDepth) return {game_.Evaluate(), {}};
        const int sign = Sign();
        SearchResult result{sign > 0 ? ComputerFloor : HumanFloor, {}};
        int& best = result.value;
        MoveList list;
        const int count = GenerateMoves(game_, ban_, sign, list);
        const int pliesLeft = maxDepth - depth - 1;
        for (int orderClass = 3; orderClass >= 0; --orderClass) {
            for (int i = 0; i < count; ++i) {
                const MoveEntry& entry = list[i];
                if (entry.orderClass != orderClass) continue;
                // A child's value is exact whenever it beats best; below
                // best only that it does not beat it matters.
                const int value = sign > 0 ? ValueAfter(entry, best, kInfinity, pliesLeft)
                                           : ValueAfter(entry, -kInfinity, best, pliesLeft);
                if (value * sign > best * sign) {
                    best = value;
                    if (depth == 0) result.bestMove = BestMoveOf(entry);
                }
                if (value * sign > bound * sign) return result;
            }
        }
        return result;
    }

  private:
    int Sign() const { return game_.sideToMove == game_.computerSide ? +1 : -1; }

    // A floor already outside the window decides the node before any move.
    static bool FloorDecides(int sign, int floor, int alpha, int beta) {
        return sign > 0 ? floor >= beta : floor <= alpha;
    }

    // Folds one child's value into a node's best; true when it cuts off.
    static bool Improve(int sign, int value, int& best, int alpha, int beta) {
        if (sign > 0) {
            best = std::max(best, value);
            return best >= beta;
        }
        best = std::min(best, value);
        return best <= alpha;
    }

    // Inner nodes look at the most valuable victims first, taken by the
    // least valuable pieces, then at everything else in list order: the
    // captures are the moves most likely to cut.
    int OrderKey(const MoveEntry& entry) const {
        if (IsFlipPlaceholder(entry)) return 0;
        const int victim = KindOf(game_.board[entry.toRow][entry.toCol]);
        if (victim == 0) return 0;
        const int attacker = KindOf(game_.board[entry.fromRow][entry.fromCol]);
        return 16 * ValueOfKind(victim) - ValueOfKind(attacker) + 16;
    }

    int ValueOfKind(int kind) const {
        const int rank = kind > KindsPerSide ? kind - KindsPerSide : kind;
        return rank >= 1 && rank <= KindsPerSide ? kKindValue[rank - 1] : 0;
    }

    // Fail-soft alpha-beta: exact inside (alpha, beta), and on the right side
    // of the window outside it.
    int AlphaBeta(int alpha, int beta, int pliesLeft) {
        ++searchNodes;
        if (pliesLeft == 1) return LastPly(alpha, beta);
        const int sign = Sign();
        int best = sign > 0 ? ComputerFloor : HumanFloor;
        if (FloorDecides(sign, best, alpha, beta)) return best;
        MoveList list;
        const int count = GenerateMoves(game_, ban_, sign, list);
        std::array<int, MoveListCapacity> keys;
        std::array<int, MoveListCapacity> order;
        for (int i = 0; i < count; ++i) {
            keys[i] = OrderKey(list[i]);
            // Insertion by key, keeping list order among equal keys.
            int at = i;
            while (at > 0 && keys[order[at - 1]] < keys[i]) {
                order[at] = order[at - 1];
                --at;
            }
            order[at] = i;
        }
        for (int n = 0; n < count; ++n) {
            const MoveEntry& entry = list[order[n]];
            const int value = sign > 0
                                  ? ValueAfter(entry, std::max(alpha, best), beta, pliesLeft - 1)
                                  : ValueAfter(entry, alpha, std::min(beta, best), pliesLeft - 1);
            if (Improve(sign, value, best, alpha, beta)) return best;
        }
        return best;
    }

    // A node whose children are leaves. A plain move or the placeholder
    // leaves the material as it is and a capture removes its victim, so the
    // children are scored without making the moves, and the captures alone
    // need listing.
    int LastPly(int alpha, int beta) {
        const int sign = Sign();
        int best = sign > 0 ? ComputerFloor : HumanFloor;
        if (FloorDecides(sign, best, alpha, beta)) return best;
        if (game_.faceDownCount != 0 || HasPlainMove(game_, ban_)) {
            ++searchNodes;
            if (Improve(sign, game_.Evaluate(), best, alpha, beta)) return best;
        }
        MoveList list;
        const int count = GenerateMoves(game_, ban_, sign, list, MoveSet::Captures);
        for (int i = 0; i < count; ++i) {
            ++searchNodes;
            const int victim = KindOf(game_.board[list[i].toRow][list[i].toCol]);
            if (Improve(sign, EvaluateWithout(game_, victim), best, alpha, beta)) return best;
        }
        return best;
    }

    int ValueBelow(int alpha, int beta, int pliesLeft) {
        if (pliesLeft == 0) {
            ++searchNodes;
            return game_.Evaluate();
        }
        return AlphaBeta(alpha, beta, pliesLeft);
    }

    // Makes the entry, searches the position behind it, takes it back.
    int ValueAfter(const MoveEntry& entry, int alpha, int beta, int pliesLeft) {
        if (IsFlipPlaceholder(entry)) {
            game_.sideToMove = OtherSide(game_.sideToMove);
            const int value = ValueBelow(alpha, beta, pliesLeft);
            game_.sideToMove = OtherSide(game_.sideToMove);
            return value;
        }
        const int movedKind = KindOf(game_.board[entry.fromRow][entry.fromCol]);
        const int capturedKind = KindOf(game_.board[entry.toRow][entry.toCol]);
        game_.MakeMove(ActionMove, entry.fromRow, entry.fromCol, entry.toRow, entry.toCol, true);
        const int value = ValueBelow(alpha, beta, pliesLeft);
        UnmakeMove(game_, entry.fromRow, entry.fromCol, entry.toRow, entry.toCol, movedKind,
                   capturedKind);
        return value;
    }

    Game& game_;
    const RepetitionBan ban_;
};

}  // namespace

SearchResult Search(Game& game, int bound, int depth, int maxDepth) {
    return Searcher(game).SearchFromTop(bound, depth, maxDepth);
}

Action BestMoveOf(const MoveEntry& entry) {
    const ActionKind kind = IsFlipPlaceholder(entry) ? ActionKind::Flip : ActionKind::Move;
    return {kind, entry.fromRow, entry.fromCol, entry.toRow, entry.toCol};
}

void UnmakeMove(Game& game, int fromRow, int fromCol, int toRow, int toCol, int movedKind,
                int capturedKind) {
    PieceCode& source = game.board[fromRow][fromCol];
    PieceCode& target = game.board[toRow][toCol];
    source = (source & ~PieceCode{0xff}) | FaceUpCode(movedKind);
    target = (target & ~PieceCode{0xff}) | (capturedKind != 0 ? FaceUpCode(capturedKind) : 0u);
    game.sideToMove = OtherSide(game.sideToMove);
    if (capturedKind != 0) {
        // The captured piece goes back to its own side's count, the one
        // MakeMove took it from.
        if (std::int32_t* count = game.RemainingCountOf(capturedKind)) ++*count;
        ++game.piecesOnBoard;
    }
}

std::uint64_t SearchNodeCount() {
    return searchNodes;
}

}  // namespace kelvaro
