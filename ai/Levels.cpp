/*
 * Chooses the computer's action at the level in force and can play it. Level 1 passes the game and
 * its memory to ChooseComputerAction; levels 0 and 2 see only a public board built from the game.
 * Before the sides are decided, both of those flip a hidden square picked from the clock.
 * Otherwise level 0 scores each generated action with a one-move glance and draws among the best
 * by the clock, while level 2 runs a StrongSearch, either in one call or sliced through
 * StartStrongAction and FinishedStrongAction. LevelEngines creates that search on first use and
 * keeps it for later turns.
 */
#include "ai/Levels.h"

#include <algorithm>

#include "ai/ComputerTurn.h"
#include "ai/strong/Evaluation.h"
#include "ai/strong/PublicView.h"
#include "game/Random.h"

namespace kelvaro {
namespace {

// The argument LevelEngines::Strong passes to the StrongSearch constructor, once for each
// LevelEngines.
constexpr int kStrongTableBits = 19;

Action ToAction(const strong::Move& move) {
    const int fromRow = strong::RowOf(move.from), fromCol = strong::ColOf(move.from);
    if (move.type == strong::MoveType::Flip) return Action::Flip(fromRow, fromCol);
    return Action::Move(fromRow, fromCol, strong::RowOf(move.to), strong::ColOf(move.to));
}

// A draw 0..count-1 from the clock, the same for the same clock.
int ClockDraw(std::uint32_t clock, int count) {
    // The same clock always gives the same draw; the shifts, xors and multiplications mix nearby
    // clock readings before the modulo. count must be at least 1, since a modulo by zero is
    // undefined; both callers make sure of this.
    std::uint64_t z = clock + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(count));
}

// Before the first flip every square is alike: one picked by the clock.
Action OpeningFlip(const strong::PublicBoard& board, std::uint32_t clock) {
    std::array<int, Squares> hidden{};
    int count = 0;
    for (int square = 0; square < Squares; ++square) {
        if (board.cells[square] == strong::Hidden) hidden[count++] = square;
    }
    // With no hidden square there is nothing to flip, and the None action is returned.
    if (count == 0) return {};
    const int square = hidden[ClockDraw(clock, count)];
    return Action::Flip(strong::RowOf(square), strong::ColOf(square));
}

// Level 0's judgement of one action: the worth of what it captures, less the
// worth of the moving piece if an enemy piece beside its new square could
// step onto it. Flips and everything further are not looked at.
int EasyScore(const strong::PublicBoard& board, const strong::Move& move) {
    if (move.type == strong::MoveType::Flip) return 0;
    const int mover = board.cells[move.from], victim = board.cells[move.to];
    int score = strong::IsPieceCell(victim)
                    ? strong::PieceWorth(board, strong::RankOf(victim), SideOfKind(victim))
                    : 0;
    for (int d = 0; d < 4; ++d) {
        const int next = strong::Neighbour(move.to, d);
        // Off-board neighbours are negative. The square being left holds the mover itself, and it
        // will be empty after the move.
        if (next < 0 || next == move.from) continue;
        const int enemy = board.cells[next];
        // Only a step capture (entry 1) is counted as a threat, and the first one found decides.
        // For example, taking a victim worth 4 with a mover worth 6 beside such an enemy scores 4
        // - 6 = -2.
        if (strong::IsOwnCell(enemy, -board.side) && strong::CaptureKind(enemy, mover) == 1) {
            return score - strong::PieceWorth(board, strong::RankOf(mover), board.side);
        }
    }
    return score;
}

}  // namespace

// The first call allocates the search and its tables. Later calls return the same object, so its
// state carries over from one turn to the next.
strong::StrongSearch& LevelEngines::Strong() {
    if (!strong_) strong_ = std::make_unique<strong::StrongSearch>(kStrongTableBits);
    return *strong_;
}

Action ChooseStrongAction(strong::StrongSearch& search, const strong::PublicBoard& board,
                          std::uint32_t clock, std::int64_t nodeBudget,
                          strong::SearchReport* report) {
    Action atOnce;
    // A false start returns atOnce: the opening flip, or None when Begin found nothing to search.
    if (!StartStrongAction(search, board, clock, nodeBudget, atOnce)) return atOnce;
    // Runs every slice on the calling thread until Step reports that the search is done.
    while (!search.Step(strong::StrongSearch::WholeSearch)) {
    }
    return FinishedStrongAction(search, report);
}

bool StartStrongAction(strong::StrongSearch& search, const strong::PublicBoard& board,
                       std::uint32_t clock, std::int64_t nodeBudget, Action& atOnce) {
    atOnce = board.sidesUndecided ? OpeningFlip(board, clock) : Action{};
    // The && short-circuits before the first flip, so Begin is not called and the search is left
    // untouched. Afterwards atOnce is None, so a failed Begin yields None.
    return !board.sidesUndecided && search.Begin(board, clock, nodeBudget);
}

Action FinishedStrongAction(const strong::StrongSearch& search, strong::SearchReport* report) {
    strong::Move move;
    // A search with no result gives the None action.
    if (!search.Result(move, report)) return {};
    return ToAction(move);
}

Action ChooseEasyAction(const strong::PublicBoard& board, std::uint32_t clock) {
    if (board.sidesUndecided) return OpeningFlip(board, clock);
    strong::MoveList moves;
    const int count = strong::GenerateActions(board, strong::Generate::All, moves);
    if (count == 0) return {};
    std::array<int, strong::MaxActions> scores{};
    for (int i = 0; i < count; ++i) scores[i] = EasyScore(board, moves[i]);
    // count is at least 1 here, so max_element never sees an empty range and at least one action
    // ties at best.
    const int best = *std::max_element(scores.begin(), scores.begin() + count);
    std::array<int, strong::MaxActions> good{};
    int goodCount = 0;
    for (int i = 0; i < count; ++i) {
        if (scores[i] == best) good[goodCount++] = i;
    }
    // Ties are broken by the clock. For example, three actions tied at 0 give ClockDraw(clock, 3),
    // which is an index 0..2 into good.
    return ToAction(moves[good[ClockDraw(clock, goodCount)]]);
}

Action ChooseLevelAction(Game& game, ComputerMemory& memory, const LevelOptions& options,
                         LevelEngines& engines) {
    // Only this level uses memory; the others decide from the public board alone.
    if (options.level == LevelNormal) return ChooseComputerAction(game, memory);
    // Like the normal computer, the other levels play computerSide.
    if (!game.sidesUndecided) game.sideToMove = game.computerSide;
    // The board is built after sideToMove is set, so it shows the computer to move.
    const strong::PublicBoard board = strong::BuildPublicBoard(game);
    // The clock is read once and serves both the opening flip and the search.
    const std::uint32_t clock = ClockSeconds();
    // Any level other than LevelNormal and LevelEasy takes the strong search.
    return options.level == LevelEasy
               ? ChooseEasyAction(board, clock)
               : ChooseStrongAction(engines.Strong(), board, clock, options.strongBudget);
}

Action PlayLevelTurn(Game& game, ComputerMemory& memory, const LevelOptions& options,
                     LevelEngines& engines) {
    const Action action = ChooseLevelAction(game, memory, options, engines);
    // The action is played even when it is None.
    game.PlayAction(action, true);
    return action;
}

}  // namespace kelvaro
