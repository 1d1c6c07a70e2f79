/*
 * Judges whether a game is over and why. JudgeGame applies the end rules in a fixed order: a side
 * captured out, a dead position, the quiet-ply limit, then the side to move having no action,
 * which loses. HasAnyAction and IsDeadPosition go through Game's own rule checks and a census of
 * the cells. WinningSide turns a result back into a side.
 */
#include "game/GameEnd.h"

#include <array>

namespace kelvaro {
namespace {

// Whether the piece at (row, col) has a legal move: every target lies on its
// row or its column (a Cannon jumps at any distance along them).
bool HasLegalMoveFrom(const Game& game, int row, int col) {
    // IsLegalMove also applies the side to move and the repetition limit, so a piece of the side
    // not to move, or whose only move is spent, reports none.
    for (int c = 0; c < Cols; ++c) {
        if (c != col && game.IsLegalMove(row, col, row, c)) return true;
    }
    for (int r = 0; r < Rows; ++r) {
        if (r != row && game.IsLegalMove(row, col, r, col)) return true;
    }
    return false;
}

// Face-up kinds on the board (index kind) and the pieces on it.
struct KindCensus {
    std::array<bool, KindCount + 1> present{};
    int pieces = 0;
    bool anyFaceDown = false;
};

KindCensus TakeCensus(const Board& board) {
    KindCensus census;
    for (const auto& row : board) {
        for (PieceCode cell : row) {
            if (!IsOccupied(cell)) continue;
            ++census.pieces;
            census.anyFaceDown = census.anyFaceDown || IsFaceDownCode(cell);
            const int kind = KindOf(cell);
            // Face-down kinds are marked too; IsDeadPosition reads present only once no face-down
            // piece is left.
            if (kind >= 1 && kind <= KindCount) census.present[kind] = true;
        }
    }
    return census;
}

}  // namespace

bool HasAnyAction(const Game& game) {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            // Either player may flip any face-down piece.
            if (game.IsFaceDown(row, col)) return true;
        }
    }
    // Reached only when nothing is face down, and only the side to move's pieces can pass
    // IsLegalMove.
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (IsFaceUpCode(game.board[row][col]) && HasLegalMoveFrom(game, row, col)) {
                return true;
            }
        }
    }
    return false;
}

bool IsDeadPosition(const Position& position) {
    const KindCensus census = TakeCensus(position.board);
    if (census.anyFaceDown) return false;
    // A side without pieces has lost; that is no dead position.
    bool minusLeft = false, plusLeft = false;
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (!census.present[kind]) continue;
        (SideOfKind(kind) < 0 ? minusLeft : plusLeft) = true;
    }
    if (!minusLeft || !plusLeft) return false;
    // A jump needs attacker, screen and victim, so with two pieces left only step captures count.
    const bool screensLeft = census.pieces >= 3;
    for (int attacker = 1; attacker <= KindCount; ++attacker) {
        if (!census.present[attacker]) continue;
        for (int victim = 1; victim <= KindCount; ++victim) {
            if (!census.present[victim]) continue;
            const int rule = Game::CaptureRule(attacker, victim);
            // Where the pieces stand is ignored: one possible capture anywhere keeps the game
            // going.
            if (rule == 1 || (rule == 2 && screensLeft)) return false;
        }
    }
    return true;
}

Outcome JudgeGame(const Game& game) {
    if (game.sidesUndecided) return {};
    if (const int result = game.GameResult(); result != ResultOngoing) {
        return {result, GameEnd::Captured};
    }
    // Checked before the quiet-ply limit, so a position that is both dead and at the limit reports
    // DeadPosition.
    if (IsDeadPosition(game)) return {ResultDraw, GameEnd::DeadPosition};
    if (game.quietPlies >= QuietPlyLimit) return {ResultDraw, GameEnd::NoProgress};
    if (!HasAnyAction(game)) {
        // The stuck side loses: with computerSide +1 and sideToMove +1, the human has won.
        const bool computerStuck = game.sideToMove == game.computerSide;
        return {computerStuck ? ResultHumanWon : ResultHumanLost, GameEnd::NoAction};
    }
    return {};
}

int WinningSide(const Game& game, int result) {
    switch (result) {
        case ResultHumanLost:
            return game.computerSide;
        case ResultHumanWon:
            return OtherSide(game.computerSide);
        default:
            return 0;
    }
}

}  // namespace kelvaro
