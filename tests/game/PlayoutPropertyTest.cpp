// Random games from many deals: after every flip and move the invariants
// hold, the turn alternates, the repetition window holds the newest plain
// moves, and IsLegalMove agrees with a move generator written from the
// piece rules (steps to the four neighbours, Cannon rays past one screen).

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "game/Game.h"
#include "game/Random.h"
#include "tests/game/Invariants.h"

namespace kelvaro {
namespace {

// The defaulted comparisons order moves by fromRow, fromCol, toRow, then toCol. That lets the
// generated list be sorted and compared with the IsLegalMove list.
struct Move {
    int fromRow, fromCol, toRow, toCol;
    friend bool operator==(const Move&, const Move&) = default;
    friend auto operator<=>(const Move&, const Move&) = default;
};

bool IsOwnFaceUp(const Game& game, int row, int col) {
    const PieceCode cell = game.board[row][col];
    return IsFaceUpCode(cell) && SideOfKind(KindOf(cell)) == game.sideToMove;
}

bool IsFaceUpEnemy(const Game& game, int row, int col) {
    const PieceCode cell = game.board[row][col];
    return IsFaceUpCode(cell) && SideOfKind(KindOf(cell)) != game.sideToMove;
}

// Counts window entries equal to move, which means matching squares and kind.
int TimesInWindow(const std::deque<RecentMove>& window, const RecentMove& move) {
    return static_cast<int>(std::count(window.begin(), window.end(), move));
}

// Every move the piece rules allow, without the repetition rule.
std::vector<Move> GenerateMoves(const Game& game) {
    // Up, down, left and right only, so no diagonal is ever generated.
    constexpr int kDirections[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<Move> moves;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (!IsOwnFaceUp(game, row, col)) continue;
            const int kind = KindOf(game.board[row][col]);
            for (const auto& d : kDirections) {
                const int r = row + d[0], c = col + d[1];
                if (!OnBoard(r, c)) continue;
                const PieceCode target = game.board[r][c];
                // A step lands on an empty square, or on a face-up enemy whose kind the capture
                // table lets this kind take. A face-down neighbour is never a step target.
                if (!IsOccupied(target) || (IsFaceUpEnemy(game, r, c) &&
                                            kCaptureTable[kind - 1][KindOf(target) - 1] == 1)) {
                    moves.push_back({row, col, r, c});
                }
                if (!IsCannonKind(kind)) continue;
                // Walk the ray to the first piece (the screen), then on to
                // the next piece: the only square a jump can reach.
                int screens = 0;
                // The walk starts at the neighbour itself, so an adjacent piece can serve as the
                // screen. Empty squares before and after the screen are skipped.
                for (int rr = r, cc = c; OnBoard(rr, cc); rr += d[0], cc += d[1]) {
                    if (!IsOccupied(game.board[rr][cc])) continue;
                    // Only the second occupied square can be a jump target, and only when it is a
                    // face-up enemy. The ray stops there either way.
                    if (++screens == 2) {
                        if (IsFaceUpEnemy(game, rr, cc)) moves.push_back({row, col, rr, cc});
                        break;
                    }
                }
            }
        }
    }
    return moves;
}

struct PlayoutStats {
    int captures = 0;
    int jumps = 0;
    int finished = 0;  // games that reached a result
};

// Plays up to 500 actions from the deal fixed by clock. After each one it checks that IsLegalMove
// matches the generator and that the game's state stays consistent. It stops early at a result, or
// when no move or flip remains.
void PlayGame(std::uint32_t clock, PlayoutStats& stats) {
    SCOPED_TRACE(::testing::Message() << "clock " << clock);
    SetClockOverride(clock);
    auto game = std::make_unique<Game>();
    game->Deal();
    ClearClockOverride();
    ASSERT_TRUE(testing::CheckInvariants(*game));

    // Seeding with the clock makes every choice repeat for the same deal.
    std::mt19937 pick(clock);
    std::deque<RecentMove> window;  // the plain moves played, newest last
    for (int ply = 0; ply < 500; ++ply) {
        SCOPED_TRACE(::testing::Message() << "ply " << ply);
        std::vector<Move> allowed;
        for (const Move& m : GenerateMoves(*game)) {
            const RecentMove key{m.fromRow, m.fromCol, m.toRow, m.toCol,
                                 KindOf(game->board[m.fromRow][m.fromCol])};
            // The repetition rule: a plain move already in the window twice, with the same squares
            // and kind, is dropped.
            if (TimesInWindow(window, key) < 2) allowed.push_back(m);
        }
        std::vector<Move> legal;
        // Pairs are tried source first, then target, both in index order. That matches the sorted
        // Move order, so legal needs no sort before the comparison.
        for (int from = 0; from < Squares; ++from) {
            for (int to = 0; to < Squares; ++to) {
                const Move m{from / Cols, from % Cols, to / Cols, to % Cols};
                if (game->IsLegalMove(m.fromRow, m.fromCol, m.toRow, m.toCol)) legal.push_back(m);
            }
        }
        std::sort(allowed.begin(), allowed.end());
        ASSERT_EQ(legal, allowed);

        std::vector<Move> flips;
        for (int square = 0; square < Squares; ++square) {
            if (game->IsFaceDown(square / Cols, square % Cols)) {
                // (100, 100) is the placeholder target a flip carries.
                flips.push_back({square / Cols, square % Cols, 100, 100});
            }
        }
        // With no legal move and nothing face down, the game cannot go on, so the playout ends
        // without a result.
        if (legal.empty() && flips.empty()) return;

        // Prefer captures now and then, so that games reach their end.
        std::vector<Move> captureMoves;
        for (const Move& m : legal) {
            if (IsOccupied(game->board[m.toRow][m.toCol])) captureMoves.push_back(m);
        }
        const int sideBefore = game->sideToMove;
        // A flip is forced when no move is legal. Otherwise one is taken about one time in three,
        // if any piece is face down.
        if (legal.empty() || (!flips.empty() && pick() % 3 == 0)) {
            const Move m = flips[pick() % flips.size()];
            // Called before every flip with a random flipper. It changes sides only while they are
            // undecided, so sideToMove is read after it.
            game->TakeSidesOnFirstFlip(m.fromRow, m.fromCol, pick() % 2 == 0);
            const int sideOfFlipper = game->sideToMove;
            game->MakeMove(ActionFlip, m.fromRow, m.fromCol, m.toRow, m.toCol, false);
            ASSERT_EQ(game->sideToMove, -sideOfFlipper);
        } else {
            const std::vector<Move>& from =
                !captureMoves.empty() && pick() % 2 == 0 ? captureMoves : legal;
            const Move m = from[pick() % from.size()];
            const PieceCode source = game->board[m.fromRow][m.fromCol];
            const bool capture = IsOccupied(game->board[m.toRow][m.toCol]);
            stats.captures += capture ? 1 : 0;
            // LineRelation 3 means exactly one piece between the squares, so this counts Cannon
            // jumps.
            stats.jumps += game->LineRelation(m.fromRow, m.fromCol, m.toRow, m.toCol) == 3 ? 1 : 0;
            game->MakeMove(ActionMove, m.fromRow, m.fromCol, m.toRow, m.toCol, false);
            ASSERT_EQ(game->sideToMove, -sideBefore);
            ASSERT_EQ(game->board[m.toRow][m.toCol], source);
            // Only plain moves enter the mirror window, which keeps the newest RecentWindow
            // entries and drops the oldest.
            if (!capture) {
                window.push_back({m.fromRow, m.fromCol, m.toRow, m.toCol, KindOf(source)});
                if (window.size() > RecentWindow) window.pop_front();
            }
        }
        // The weight is brought up to date after each action; the checks below expect it to lie
        // between 1 and 3.
        game->UpdateCannonWeight();

        ASSERT_TRUE(testing::CheckInvariants(*game));
        ASSERT_FALSE(game->sidesUndecided);
        // The game's live window entries must match the mirror in content and order.
        ASSERT_EQ(std::deque<RecentMove>(game->recentMoves.begin(),
                                         game->recentMoves.begin() + game->recentCount),
                  window);
        ASSERT_GE(game->cannonWeight, 1);
        ASSERT_LE(game->cannonWeight, 3);
        if (game->GameResult() != ResultOngoing) {
            ++stats.finished;
            return;
        }
    }
}

TEST(Playout, KeepsTheInvariantsAfterEveryAction) {
    PlayoutStats stats;
    for (std::uint32_t i = 0; i < 60; ++i) {
        // Each i gives its own clock value; the unsigned product wraps modulo 2^32.
        PlayGame(i * 2654435761u, stats);
        // A failed ASSERT returns only from PlayGame, so the loop stops here instead of playing
        // further deals.
        if (HasFatalFailure()) return;
    }
    // The games must have reached what they are meant to check.
    EXPECT_GT(stats.captures, 0);
    // Zero jumps or zero finished games would mean the playouts never reached Cannon jumps or a
    // GameResult.
    EXPECT_GT(stats.jumps, 0);
    EXPECT_GT(stats.finished, 0);
}

}  // namespace
}  // namespace kelvaro
