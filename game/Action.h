#pragma once

#include <cstdint>

namespace kelvaro {

// What a player does on one turn. Engines return it instead of writing their
// choice into the game, and the game flow plays it.
enum class ActionKind : std::uint8_t {
    None,  // nothing could be played
    Flip,  // turn the face-down piece at (fromRow, fromCol) over
    Move,  // move (or capture with) the face-up piece at from onto to
};

struct Action {
    ActionKind kind = ActionKind::None;
    std::int32_t fromRow = 0;
    std::int32_t fromCol = 0;
    std::int32_t toRow = 0;  // a flip repeats its square here
    std::int32_t toCol = 0;

    static constexpr Action Flip(int row, int col) {
        return {ActionKind::Flip, row, col, row, col};
    }
    static constexpr Action Move(int fromRow, int fromCol, int toRow, int toCol) {
        return {ActionKind::Move, fromRow, fromCol, toRow, toCol};
    }
    constexpr bool IsNone() const { return kind == ActionKind::None; }

    friend bool operator==(const Action&, const Action&) = default;
};

}  // namespace kelvaro
