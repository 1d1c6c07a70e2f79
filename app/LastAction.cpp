#include "app/LastAction.h"

#include <array>

namespace kelvaro {

std::optional<LastAction> ActionBetween(const Board& before, const Board& after) {
    // A flip or a move changes one or two squares; anything more is not one action.
    std::array<BoardSquare, 3> changed{};
    int count = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (before[row][col] == after[row][col]) continue;
            if (count == static_cast<int>(changed.size())) return std::nullopt;
            changed[static_cast<std::size_t>(count++)] = {row, col};
        }
    }
    const auto at = [](const Board& board, BoardSquare s) { return board[s.row][s.col]; };
    if (count == 1) {
        const BoardSquare square = changed[0];
        const bool flipped = IsFaceDownCode(at(before, square)) && IsFaceUpCode(at(after, square));
        if (!flipped) return std::nullopt;
        return LastAction{square, square};
    }
    if (count != 2) return std::nullopt;
    // The square the piece left is empty now, and the piece stands on the other.
    for (const auto& [from, to] :
         {std::pair{changed[0], changed[1]}, std::pair{changed[1], changed[0]}}) {
        if (!IsOccupied(at(after, from)) && at(after, to) == at(before, from))
            return LastAction{from, to};
    }
    return std::nullopt;
}

}  // namespace kelvaro
