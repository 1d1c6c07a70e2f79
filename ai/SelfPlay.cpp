/*
 * Plays one self-play game until it ends or reaches the ply limit, and returns its record. The
 * deal uses the series clock offset by the game index. On each ply either ComputerTurn acts, with
 * the clock override set to the deal clock plus the ply, or a random legal action is drawn from an
 * mt19937 seeded from the series seed and the game index. So the same options and game index
 * replay the same game. The record collects the computer's time and turns and its side, and
 * RecordEndAfterPly decides when the game has ended.
 */
#include "ai/SelfPlay.h"

#include <array>
#include <chrono>
#include <cstdint>

#include "ai/ComputerTurn.h"
#include "game/Random.h"

namespace kelvaro {
namespace {

// Flips, then moves; a position offers at most 32 flips and far fewer moves
// than squares squared.
constexpr int kMaxActions = Squares * Squares;

bool ComputerActsNow(const Game& game, const SelfPlayOptions& options, int gameIndex) {
    // Against itself the computer plays every ply, on whichever side is to move.
    if (options.opponent == Opponent::Computer) return true;
    // Before the sides are decided, the computer flips on every ply of even-numbered games and the
    // random player on every ply of odd-numbered ones.
    if (game.sidesUndecided) return gameIndex % 2 == 0;
    return game.sideToMove == game.computerSide;
}

}  // namespace

// An index below count from the generator's 32 bits, by multiplication with
// rejection (Lemire's nearly divisionless method). Written out rather than
// left to std::uniform_int_distribution, whose algorithm is the standard
// library's own: the desktop and the WebAssembly builds must pick the same
// action from the same seed.
int UniformIndex(std::mt19937& rng, int count) {
    // The high 32 bits of rng() * count are the index. Draws whose low 32 bits fall below
    // threshold are rejected, so every index keeps the same number of accepted draws. count must
    // be at least 1.
    const auto range = static_cast<std::uint32_t>(count);
    auto draw = [&rng, range] { return static_cast<std::uint64_t>(rng()) * range; };
    std::uint64_t product = draw();
    if (static_cast<std::uint32_t>(product) < range) {
        // threshold equals 2^32 mod range and is less than range, so the division is needed only
        // when the low word falls below range. For example, range 3 gives threshold 1.
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < threshold) product = draw();
    }
    return static_cast<int>(product >> 32);
}

Action PickRandomAction(const Game& game, std::mt19937& rng) {
    // Flips come first, then moves in from-square and to-square order. A fixed order is what makes
    // a seed pick the same action on every build.
    std::array<Action, kMaxActions> actions;
    int count = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (game.IsFaceDown(row, col)) actions[count++] = Action::Flip(row, col);
        }
    }
    for (int from = 0; from < Squares; ++from) {
        for (int to = 0; to < Squares; ++to) {
            const int fr = from / Cols, fc = from % Cols, tr = to / Cols, tc = to % Cols;
            if (game.IsLegalMove(fr, fc, tr, tc)) actions[count++] = Action::Move(fr, fc, tr, tc);
        }
    }
    // No flip and no legal move: the None action.
    if (count == 0) return {};
    return actions[UniformIndex(rng, count)];
}

std::uint32_t DealNumberedGame(Game& game, std::uint32_t clock, int gameIndex) {
    const std::uint32_t dealClock = clock + static_cast<std::uint32_t>(gameIndex);
    // The override must be in place before Deal, which reads the clock. The returned value is the
    // base for each later ply's clock.
    SetClockOverride(dealClock);
    game.Deal();
    return dealClock;
}

std::mt19937 RandomPlayerGenerator(std::uint32_t seed, int gameIndex) {
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(gameIndex)};
    return std::mt19937(seeds);
}

SelfPlayRecord PlaySelfPlayGame(Game& game, int gameIndex, const SelfPlayOptions& options,
                                const TurnObserver& observer) {
    const std::uint32_t dealClock = DealNumberedGame(game, options.series.clock, gameIndex);
    ComputerMemory memory;
    std::mt19937 rng = RandomPlayerGenerator(options.series.seed, gameIndex);

    SelfPlayRecord record;
    for (int ply = 0; ply < options.series.maxPlies; ++ply) {
        bool played = false;
        if (ComputerActsNow(game, options, gameIndex)) {
            if (options.opponent == Opponent::Computer && !game.sidesUndecided) {
                // ComputerTurn plays computerSide, so in computer-against-computer games it is
                // pointed at whichever side is to move.
                game.computerSide = game.sideToMove;
            }
            // The observer sees the position before the computer's action.
            if (observer) observer(game, memory, ply);
            SetClockOverride(dealClock + static_cast<std::uint32_t>(ply));
            const auto start = std::chrono::steady_clock::now();
            // A None action from ComputerTurn counts as not played.
            played = !ComputerTurn(game, memory).IsNone();
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            record.computerSeconds += spent.count();
            ++record.computerTurns;
        } else {
            const Action action = PickRandomAction(game, rng);
            game.PlayAction(action, false);
            played = !action.IsNone();
        }
        if (options.opponent == Opponent::Random && !game.sidesUndecided) {
            // Updated on every ply once the sides are decided, so the record holds the side the
            // computer ended up with.
            record.computer = game.computerSide;
        }
        if (RecordEndAfterPly(game, played, ply, record)) return record;
    }
    record.plies = options.series.maxPlies;
    // The ply limit was reached before RecordEndAfterPly reported an end.
    record.end = GameEnd::MaxPlies;
    return record;
}

}  // namespace kelvaro
