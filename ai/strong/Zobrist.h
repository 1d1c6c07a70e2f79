#pragma once

#include <array>
#include <cstdint>

#include "ai/strong/PublicBoard.h"

namespace kelvaro::strong {

// Fixed random keys for hashing public positions, computed at compile time
// from a splitmix64 sequence, so they are the same in every run and on every
// thread without any shared mutable state.
struct ZobristKeys {
    std::array<std::array<std::uint64_t, CellValues>, Squares> cell{};
    // pool[kind][count]: count 0..5 pieces of that kind face down.
    std::array<std::array<std::uint64_t, 6>, CellValues> pool{};
    std::uint64_t sideToMove = 0;
    // One key per plain move (from square, direction, kind), summed over the
    // window so that the same move twice is told apart from once.
    std::array<std::array<std::array<std::uint64_t, CellValues>, 4>, Squares> windowMove{};
};

constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr ZobristKeys MakeZobristKeys() {
    ZobristKeys keys;
    std::uint64_t state = 0x4b656c7661726f31ull;
    for (auto& square : keys.cell) {
        for (auto& key : square) key = SplitMix64(state);
    }
    for (auto& kind : keys.pool) {
        for (auto& key : kind) key = SplitMix64(state);
    }
    keys.sideToMove = SplitMix64(state);
    for (auto& square : keys.windowMove) {
        for (auto& direction : square) {
            for (auto& key : direction) key = SplitMix64(state);
        }
    }
    return keys;
}

inline constexpr ZobristKeys kZobrist = MakeZobristKeys();

// The direction index 0..3 (up, down, left, right) of a step between
// neighbouring squares.
constexpr int StepDirection(int from, int to) {
    const int delta = to - from;
    return delta == -Cols ? 0 : delta == Cols ? 1 : delta == -1 ? 2 : 3;
}

inline std::uint64_t WindowMoveKey(const WindowMove& move) {
    return kZobrist.windowMove[move.from][StepDirection(move.from, move.to)][move.kind];
}

inline std::uint64_t PoolKey(int kind, int count) {
    return kZobrist.pool[kind][count < 0 ? 0 : count > 5 ? 5 : count];
}

}  // namespace kelvaro::strong
