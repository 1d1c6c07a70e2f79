#include "ai/Analysis.h"

namespace kelvaro {

std::int32_t* RemainingCountOf(Game& game, int kind) {
    if (kind >= 1 && kind <= KindsPerSide) return &game.remainingMinus[kind - 1];
    if (kind > KindsPerSide && kind <= KindCount) return &game.remainingPlus[kind - 8];
    return nullptr;
}

int EvaluateWithout(Game& game, int kind) {
    std::int32_t* count = RemainingCountOf(game, kind);
    if (count == nullptr) return game.Evaluate();
    --*count;
    const int value = game.Evaluate();
    ++*count;
    return value;
}

int CaptureEntry(const Game& game, int attacker, int victim) {
    if (attacker < 1 || attacker > KindCount || victim < 1 || victim > KindCount) return 0;
    return game.captureTable[attacker - 1][victim - 1];
}

}  // namespace kelvaro
