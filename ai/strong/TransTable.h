#pragma once

#include <cstdint>
#include <vector>

#include "ai/strong/Moves.h"

namespace kelvaro::strong {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

struct TableEntry {
    std::uint64_t key = 0;
    std::int16_t score = 0;
    std::uint16_t move = NoMove;
    std::int8_t depth = 0;
    Bound bound = Bound::None;
};

// A transposition table of 2^bits entries, allocated once when it is built;
// Clear empties it for a new search so that every search starts alike.
class TransTable {
  public:
    explicit TransTable(int bits);
    void Clear();
    const TableEntry* Probe(std::uint64_t key) const;
    void Store(std::uint64_t key, int depth, int score, Bound bound, std::uint16_t move);

  private:
    std::vector<TableEntry> entries_;
    std::uint64_t mask_ = 0;
};

}  // namespace kelvaro::strong
