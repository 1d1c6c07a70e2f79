#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "ai/ComputerMemory.h"
#include "game/Action.h"
#include "game/Game.h"
#include "game/GameEnd.h"

namespace kelvaro {

// Everything a computer turn starts from: the position and the computer's
// memory. Small enough to keep thousands of them from self-play.
struct TurnStart {
    Position position;
    ComputerMemory memory;
};

// Who plays against the computer in a self-play game.
enum class Opponent {
    Computer,  // the computer plays both sides
    Random,    // a player that picks uniformly among its legal flips and moves
};

// The games of a run, numbered from 0: how each is dealt, how long it may
// last and where the random player's choices come from.
struct GameSeries {
    std::uint32_t clock = 0;  // game g is dealt at clock + g
    int maxPlies = 2000;
    std::uint32_t seed = 0;  // the random player's own generator
};

struct SelfPlayOptions {
    GameSeries series;
    Opponent opponent = Opponent::Computer;
};

struct SelfPlayRecord {
    int winner = 0;    // side code of the winner, 0 for a draw
    int computer = 0;  // the computer's side against the random player, 0 when it played both
    int plies = 0;
    GameEnd end = GameEnd::MaxPlies;
    int computerTurns = 0;
    double computerSeconds = 0.0;  // time spent inside ComputerTurn
};

// Called before every computer turn with the game and the computer's memory
// it starts from.
using TurnObserver = std::function<void(const Game& game, const ComputerMemory& memory, int ply)>;

// Deals game number gameIndex of a run with the clock reading clock +
// gameIndex, which stays set as the clock override; returns that reading.
std::uint32_t DealNumberedGame(Game& game, std::uint32_t clock, int gameIndex);

// The random player's own generator for game number gameIndex of a run.
std::mt19937 RandomPlayerGenerator(std::uint32_t seed, int gameIndex);

// Plays game number gameIndex of a self-play run in the game's own flow:
// dealt with the clock reading options.series.clock + gameIndex and a fresh
// computer memory, every ComputerTurn run with that reading plus the ply
// number, UpdateCannonWeight after every action and JudgeGame after it, so
// a game ends by every end rule (or when the computer finds nothing to play:
// NoAction, its side losing) or at the ply limit (MaxPlies, a draw).
// Against the random player the computer makes the first flip of the
// even-numbered games. The random player draws from its own generator
// (seeded from options.series.seed and gameIndex) and never touches the
// game's. Leaves the clock override set.
SelfPlayRecord PlaySelfPlayGame(Game& game, int gameIndex, const SelfPlayOptions& options,
                                const TurnObserver& observer = {});

// The random player's action, uniform over every legal flip and move of the
// side to move; ActionKind::None when there is none.
Action PickRandomAction(const Game& game, std::mt19937& rng);

// After a ply of a played-out game: writes how the game ended into record
// and returns true, or returns false while it goes on. A side that could
// play nothing has lost; otherwise the end rules judge the position.
template <typename Record>
bool RecordEndAfterPly(const Game& game, bool played, int ply, Record& record) {
    if (!played) {
        record.winner = OtherSide(game.sideToMove);
        record.end = GameEnd::NoAction;
        record.plies = ply;
        return true;
    }
    const Outcome outcome = JudgeGame(game);
    if (outcome.end == GameEnd::None) return false;
    record.winner = WinningSide(game, outcome.result);
    record.end = outcome.end;
    record.plies = ply + 1;
    return true;
}

}  // namespace kelvaro
