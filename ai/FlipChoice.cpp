#include "ai/FlipChoice.h"

#include <algorithm>
#include <numeric>

#include "ai/Analysis.h"
#include "game/Random.h"

namespace kelvaro {
namespace {

constexpr int kDeepestFlipStep = 4;    // empty squares followed this far
constexpr int kDeepestCannonJump = 3;  // further jumps followed this far

// 16 at depth 0, halving per step, 1 from depth 4 on.
int WeightAt(int depth) {
    return depth < 4 ? 1 << (4 - depth) : 1;
}

struct FaceDownTotals {
    int plus;
    int minus;
    int total;
};

FaceDownTotals FaceDownTotalsOf(const FlipCensus& census) {
    const int plus = std::accumulate(census.faceDownPlus.begin(), census.faceDownPlus.end(), 0);
    const int minus = std::accumulate(census.faceDownMinus.begin(), census.faceDownMinus.end(), 0);
    return {plus, minus, plus + minus};
}

// The other side's piece of a rank (1..7) against a piece of the given kind,
// and how many of those are still face down.
struct HiddenPiece {
    int kind;
    int faceDown;
};

HiddenPiece HiddenOpponent(const FlipCensus& census, int kind, int rank) {
    if (SideOfKind(kind) > 0) return {rank, census.faceDownMinus[rank - 1]};
    return {rank + 7, census.faceDownPlus[rank - 1]};
}

// What the hidden pieces could do against the face-up piece of kind n beside
// the square: for each rank, the material change of the capture between the
// two, weighted by how many of that rank lie face down.
int ExchangeWithNeighbour(Game& game, const FlipCensus& census, int n, int base, int weight,
                          int total) {
    int exchange = 0;
    for (int rank = 1; rank <= KindsPerSide; ++rank) {
        const HiddenPiece hidden = HiddenOpponent(census, n, rank);
        if (rank == n % 7) {
            // Two pieces of one rank capture each other: both go.
            if (hidden.faceDown < 1) continue;
            --game.remainingMinus[rank - 1];
            --game.remainingPlus[rank - 1];
            const int value = game.Evaluate();
            ++game.remainingMinus[rank - 1];
            ++game.remainingPlus[rank - 1];
            exchange += ((value - base) * weight) / 2;
        } else if (hidden.faceDown > 0 && total != 0) {
            int value = base;
            if (game.CaptureRule(hidden.kind, n) == 1) {
                value = EvaluateWithout(game, n);
            } else if (game.CaptureRule(n, hidden.kind) == 1) {
                value = EvaluateWithout(game, hidden.kind);
            }
            exchange += ((value - base) * hidden.faceDown * weight) / total;
        }
    }
    return exchange;
}

// The expected material change of the Cannon of kind k jumping onto a face-up
// hidden piece (weighted by the census), scaled by weight over the total.
int ExpectedJumpOntoHidden(Game& game, const FlipCensus& census, int k, int base, int weight,
                           int total) {
    int gain = 0;
    for (int rank = 1; rank <= KindsPerSide; ++rank) {
        const HiddenPiece hidden = HiddenOpponent(census, k, rank);
        if (hidden.faceDown <= 0) continue;
        int value = base;
        if (game.CaptureRule(hidden.kind, k) == 2) {
            value = EvaluateWithout(game, k);
        } else if (game.CaptureRule(k, hidden.kind) == 2) {
            value = EvaluateWithout(game, hidden.kind);
        }
        gain += (value - base) * hidden.faceDown;
    }
    return total != 0 ? (weight * gain) / total : 0;
}

// What a face-up enemy piece is worth to the Cannon that can jump onto it.
int JumpBonus(int kind) {
    return kind / 8 - kind % 8 + 7;
}

void AddToFaceDownNeighbours(const Game& game, SquareScores& score, int row, int col, int amount) {
    for (const auto& step : kNeighbourSteps) {
        const int r = row + step[0], c = col + step[1];
        if (OnBoard(r, c) && IsFaceDownCode(game.board[r][c])) score[r][c] += amount;
    }
}

// The squares a Cannon could jump to (at most one in its column, two in its
// row). Face-down neighbours met on the way are marked down for the
// Cannon's owner: flipping beside one's own Cannon only gives the enemy a
// screen.
struct CannonTargets {
    int rows[3];
    int cols[3];
    int count = 0;
};

CannonTargets SweepCannonLines(const Game& game, SquareScores& score, int row, int col, int depth,
                               int mine, int weight) {
    CannonTargets targets;
    const int pressure = game.cannonWeight * mine * weight;
    const auto visit = [&](int r, int c) {
        if (!IsOccupied(game.board[r][c])) return;
        const int relation = game.LineRelation(row, col, r, c);
        if (relation == 3) {
            if (targets.count < 3) {
                targets.rows[targets.count] = r;
                targets.cols[targets.count] = c;
                ++targets.count;
            }
        } else if (relation == 2 && IsFaceDownCode(game.board[r][c])) {
            if (depth == 0) {
                score[r][c] += pressure / -3;
            } else if (targets.count > 0) {
                score[r][c] += pressure / -5;
            }
        }
    };
    for (int r = 0; r < Rows; ++r) visit(r, col);
    for (int c = 0; c < Cols; ++c) visit(row, c);
    return targets;
}

}  // namespace

void TakeFlipCensus(const Game& game, FlipAnalysis& analysis) {
    FlipCensus& census = analysis.census;
    census = {};
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            if (IsFaceDownCode(cell)) {
                std::int32_t* count =
                    CountOfKind(census.faceDownPlus, census.faceDownMinus, KindOf(cell));
                if (count != nullptr) ++*count;
            }
            analysis.score[row][col] = NotFaceDownScore;
        }
    }
}

int RateFlipSquare(Game& game, const FlipAnalysis& analysis, int row, int col, int depth) {
    const int base = game.Evaluate();
    const int weight = WeightAt(depth);
    const FaceDownTotals totals = FaceDownTotalsOf(analysis.census);
    const int own = game.sideToMove == -1 ? totals.minus : totals.plus;
    const int other = game.sideToMove == -1 ? totals.plus : totals.minus;
    int exchange = 0;
    int crowd = 0;
    for (const auto& step : kNeighbourSteps) {
        const int r = row + step[0], c = col + step[1];
        if (!OnBoard(r, c)) continue;
        PieceCode& cell = game.board[r][c];
        const int n = KindOf(cell);
        if (IsFaceUpCode(cell)) {
            if (n >= 1 && n <= KindCount && !IsCannonKind(n)) {
                exchange +=
                    ExchangeWithNeighbour(game, analysis.census, n, base, weight, totals.total);
            }
        } else if (IsFaceDownCode(cell)) {
            crowd += (own - other) / 2 + 1;
        } else if (depth < kDeepestFlipStep) {
            // Rate the empty square as if a piece lay hidden there too.
            const PieceCode saved = cell;
            SetCell(cell, 0, StateFaceDown);
            exchange += RateFlipSquare(game, analysis, r, c, depth + 1);
            cell = saved;
        }
    }
    return crowd + exchange - 4;
}

int RateCannonLines(Game& game, FlipAnalysis& analysis, int row, int col, int depth) {
    const PieceCode cannon = game.board[row][col];
    const int k = KindOf(cannon);
    if (!IsFaceUpCode(cannon) || !IsCannonKind(k)) return 0;
    const int base = game.Evaluate();
    const int weight = WeightAt(depth);
    const FaceDownTotals totals = FaceDownTotalsOf(analysis.census);
    const int mine = SideOfKind(k) == game.computerSide ? +1 : -1;

    const CannonTargets targets =
        SweepCannonLines(game, analysis.score, row, col, depth, mine, weight);
    int result = 0;
    for (int t = 0; t < targets.count; ++t) {
        const int r = targets.rows[t], c = targets.cols[t];
        const PieceCode target = game.board[r][c];
        const int targetKind = KindOf(target);
        int gain = 0;
        if (IsFaceDownCode(target)) {
            gain = ExpectedJumpOntoHidden(game, analysis.census, k, base, weight, totals.total);
            PlaceCannon(game, r, c, row, col, k, StateFaceUp);
            if (depth < kDeepestCannonJump) {
                gain += RateCannonLines(game, analysis, r, c, depth + 1);
            }
            RestoreCannon(game, r, c, row, col, targetKind, StateFaceDown, k, StateFaceUp);
        } else if (IsFaceUpCode(target) && game.CaptureRule(k, targetKind) == 2) {
            result += JumpBonus(targetKind) * mine * weight;
            AddToFaceDownNeighbours(game, analysis.score, r, c,
                                    -((game.cannonWeight * mine * weight) / 4));
        }
        analysis.score[r][c] += (weight * gain) / 16;
        result += gain;
    }
    return result;
}

void PlaceCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                 int cannonKind, int cannonState) {
    SetCell(game.board[cannonRow][cannonCol], 0, StateEmpty);
    SetCell(game.board[targetRow][targetCol], cannonKind, cannonState);
}

void RestoreCannon(Game& game, int targetRow, int targetCol, int cannonRow, int cannonCol,
                   int targetKind, int targetState, int cannonKind, int cannonState) {
    SetCell(game.board[targetRow][targetCol], targetKind, targetState);
    SetCell(game.board[cannonRow][cannonCol], cannonKind, cannonState);
}

FlipChoice ChooseFlip(Game& game) {
    SeedRandomFromClock();
    FlipAnalysis analysis;
    TakeFlipCensus(game, analysis);
    SquareScores& score = analysis.score;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            if (IsFaceDownCode(cell)) {
                score[row][col] += -NotFaceDownScore;
                score[row][col] += RateFlipSquare(game, analysis, row, col, 0);
            } else if (IsFaceUpCode(cell) && IsCannonKind(KindOf(cell))) {
                RateCannonLines(game, analysis, row, col, 0);
            }
        }
    }

    // Equal scores toss a coin each, so later squares are favoured. Without
    // any face-down square every toss may fail; the pick then stays on a
    // square of the board, which is not face down.
    FlipChoice choice;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const int squareScore = score[row][col];
            if (squareScore > choice.score ||
                (squareScore == choice.score && NextRandom() % 2 == 1)) {
                choice.score = std::max(choice.score, squareScore);
                choice.row = row;
                choice.col = col;
            }
        }
    }
    choice.scores = score;
    return choice;
}

}  // namespace kelvaro
