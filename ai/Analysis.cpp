/*
 * Evaluates with one piece of a kind removed; a kind without a count evaluates unchanged.
 */
#include "ai/Analysis.h"

namespace kelvaro {

int EvaluateWithout(Game& game, int kind) {
    std::int32_t* count = game.RemainingCountOf(kind);
    if (count == nullptr) return game.Evaluate();
    --*count;
    const int value = game.Evaluate();
    ++*count;
    return value;
}

}  // namespace kelvaro
