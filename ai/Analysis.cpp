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

}  // namespace kelvaro
