/*
 * A direct-mapped table: each key owns the one slot its low bits pick, so a Store of another key
 * there overwrites it, and Probe then compares the whole key.
 */
#include "ai/strong/TransTable.h"

#include <algorithm>

namespace kelvaro::strong {

TransTable::TransTable(int bits)
    : entries_(std::size_t{1} << bits), mask_((std::uint64_t{1} << bits) - 1) {}

void TransTable::Clear() {
    std::fill(entries_.begin(), entries_.end(), TableEntry{});
}

const TableEntry* TransTable::Probe(std::uint64_t key) const {
    // With bits 4 the mask is 15, so key 43 lands in slot 43 & 15 = 11.
    const TableEntry& entry = entries_[key & mask_];
    // Cleared slots have bound None, so they never match.
    return entry.bound != Bound::None && entry.key == key ? &entry : nullptr;
}

void TransTable::Store(std::uint64_t key, int depth, int score, Bound bound, std::uint16_t move) {
    TableEntry& entry = entries_[key & mask_];
    // Keep a deeper result of the same position unless this one is exact.
    if (entry.key == key && entry.depth > depth && bound != Bound::Exact) return;
    // A result without a move keeps the move already known for this position.
    if (entry.key == key && move == NoMove) move = entry.move;
    entry = {key, static_cast<std::int16_t>(score), move, static_cast<std::int8_t>(depth), bound};
}

}  // namespace kelvaro::strong
