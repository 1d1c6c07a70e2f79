#include "ai/EndgameStep.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "ai/Analysis.h"

namespace kelvaro {
namespace {

constexpr int kCannonLineDivisor = 5;
constexpr int kPlacementScale = 5000;
constexpr int kNoStepScore = -100000;

// Codes that RatePlacement leaves in entry 0 of the divisors.
constexpr int kAfterCannonLine = 1;
constexpr int kAfterThreat = 2;
constexpr int kAfterChance = 9;

struct PieceList {
    std::array<PieceSpot, PieceListCapacity> spots{};
    int count = 0;

    void Add(int kind, int row, int col) {
        if (count < PieceListCapacity) spots[count++] = {kind, row, col};
    }
};

int DivisorAt(const ComputerMemory& memory, int distance) {
    if (distance == 0) return kCannonLineDivisor;
    const int last = static_cast<int>(memory.distanceDivisor.size());
    const int divisor = memory.distanceDivisor[std::min(distance, last) - 1];
    return divisor != 0 ? divisor : 1;
}

// An enemy Cannon with exactly one piece between itself and own piece P (at
// index from), or an own piece listed after P, threatens to cost P: cur
// falls to the evaluation without P's piece if that is lower. Returns true
// when some such line was found.
bool RateCannonLine(Game& game, ComputerMemory& memory, const PieceSpot& cannon,
                    const PieceSpot* own, int from, int ownCount, int& cur) {
    bool found = false;
    for (int i = from; i < ownCount; ++i) {
        if (game.LineRelation(cannon.row, cannon.col, own[i].row, own[i].col) != 3) continue;
        const int value = EvaluateWithout(game, own[from].kind);
        memory.distanceDivisor[0] = kAfterCannonLine;
        if (value < cur) cur = value;
        found = true;
    }
    return found;
}

// A one-sided step capture between P and Q sets cur to the evaluation after
// it; a mutual threat, no threat or a jump entry changes nothing.
void RateStepCapture(Game& game, ComputerMemory& memory, const PieceSpot& p, const PieceSpot& q,
                     int& cur) {
    const int qTakesP = game.CaptureRule(q.kind, p.kind);
    const int pTakesQ = game.CaptureRule(p.kind, q.kind);
    if (qTakesP == 1 && pTakesQ == 0) {
        cur = EvaluateWithout(game, p.kind);
        memory.distanceDivisor[0] = kAfterThreat;
    } else if (qTakesP == 0 && pTakesQ == 1) {
        cur = EvaluateWithout(game, q.kind);
        memory.distanceDivisor[0] = kAfterChance;
    }
}

}  // namespace

int RatePlacement(Game& game, ComputerMemory& memory, const PieceSpot* own, int ownCount,
                  const PieceSpot* opposing, int opposingCount) {
    const int base = game.Evaluate();
    int result = 0;
    for (int p = 0; p < ownCount; ++p) {
        const PieceSpot& mine = own[p];
        // Not reset per opposing piece: a pair that does not interact repeats
        // the last change found for this piece.
        int cur = base;
        for (int q = 0; q < opposingCount; ++q) {
            const PieceSpot& theirs = opposing[q];
            int distance = std::abs(theirs.row - mine.row) + std::abs(theirs.col - mine.col);
            if (IsCannonKind(theirs.kind) &&
                RateCannonLine(game, memory, theirs, own, p, ownCount, cur)) {
                distance = 0;
            }
            RateStepCapture(game, memory, mine, theirs, cur);
            result += ((cur - base) * kPlacementScale) / DivisorAt(memory, distance);
        }
    }
    return result;
}

Action ChooseEndgameStep(Game& game, ComputerMemory& memory) {
    PieceList minus, plus;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const PieceCode cell = game.board[row][col];
            const int kind = KindOf(cell);
            if (!IsFaceUpCode(cell)) continue;
            if (kind >= 1 && kind <= KindsPerSide) minus.Add(kind, row, col);
            if (kind > KindsPerSide && kind <= KindCount) plus.Add(kind, row, col);
        }
    }
    PieceList& own = game.computerSide == +1 ? plus : minus;
    const PieceList& opposing = game.computerSide == +1 ? minus : plus;

    int best = kNoStepScore;
    Action chosen;
    for (int p = 0; p < own.count; ++p) {
        const PieceSpot from = own.spots[p];
        for (const auto& step : kNeighbourSteps) {
            const int row = from.row + step[0], col = from.col + step[1];
            if (!OnBoard(row, col) || IsOccupied(game.board[row][col])) continue;
            own.spots[p].row = row;
            own.spots[p].col = col;
            const int score = RatePlacement(game, memory, own.spots.data(), own.count,
                                            opposing.spots.data(), opposing.count);
            own.spots[p] = from;
            if (score > best) {
                best = score;
                chosen = Action::Move(from.row, from.col, row, col);
            }
        }
    }
    return chosen;
}

}  // namespace kelvaro
