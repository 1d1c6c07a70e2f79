#pragma once

// Builds Game positions for tests from a readable picture of the board.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace kelvaro::testing {

using BoardRows = std::array<std::string_view, Rows>;

// One cell token: "." empty, "K" face-up kind K (1..14), "dK" face-down kind K.
inline PieceCode ParseCell(std::string_view token) {
    if (token == ".") return 0;
    const bool faceDown = token.front() == 'd';
    if (faceDown) token.remove_prefix(1);
    int kind = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), kind);
    if (error != std::errc{} || end != token.data() + token.size() || kind < 1 || kind > 14) {
        ADD_FAILURE() << "bad cell token '" << token << "'";
        return 0;
    }
    return faceDown ? FaceDownCode(kind) : FaceUpCode(kind);
}

// Sets the board from four rows of space-separated cell tokens, row 0 first
// (cells left out at the end of a row are empty), and brings the counters in
// line with it.
inline void SetBoard(Game& game, const BoardRows& rows) {
    for (int row = 0; row < Rows; ++row) {
        std::istringstream cells{std::string(rows[row])};
        std::string token;
        int col = 0;
        while (cells >> token) {
            if (col == Cols) {
                ADD_FAILURE() << "row " << row << " has more than " << Cols << " cells";
                break;
            }
            game.board[row][col++] = ParseCell(token);
        }
        while (col < Cols) game.board[row][col++] = 0;
    }
    game.RecountPieces();
}

// A game in progress on the given board: full counters, sides decided,
// an empty repetition window.
inline std::unique_ptr<Game> MakePosition(const BoardRows& rows, int sideToMove,
                                          int computerSide = +1) {
    auto game = std::make_unique<Game>();
    game->SetFullMaterial();
    SetBoard(*game, rows);
    game->sidesUndecided = false;
    game->sideToMove = sideToMove;
    game->computerSide = computerSide;
    game->recentCount = 0;
    game->UpdateCannonWeight();
    return game;
}

}  // namespace kelvaro::testing
