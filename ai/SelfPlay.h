#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "game/Game.h"

namespace kelvaro {

// The play state of a game: every field a turn reads or writes, without the
// history and the flip chooser's working tables, which ComputerTurn rebuilds.
// Small enough to keep thousands of positions from self-play.
struct SavedPosition {
    bool sidesUndecided = false;
    std::int32_t faceDownCount = 0;
    std::int32_t piecesOnBoard = 0;
    Board board{};
    std::int32_t sideToMove = +1;
    std::int32_t computerSide = +1;
    KindCounts remainingPlus{};
    KindCounts remainingMinus{};
    std::int32_t recentCount = 0;
    std::array<RecentMove, RecentWindow> recentMoves{};
    std::int32_t distanceDivisorFirst = 1;  // the only rule-table entry play changes
    std::int32_t cannonWeight = 3;
};

SavedPosition SavePosition(const Game& game);
// Sets the game to the saved position with the standard rule tables.
void LoadPosition(const SavedPosition& position, Game& game);

// Who plays against the computer in a self-play game.
enum class Opponent {
    Computer,  // the computer plays both sides
    Random,    // a player that picks uniformly among its legal flips and moves
};

enum class GameEnd {
    Captured,  // a side lost its last piece
    NoAction,  // the side to move had nothing to play and lost
    MaxPlies,  // the ply limit was reached: a draw
};

struct SelfPlayOptions {
    std::uint32_t clock = 0;  // game g is dealt at clock + g
    int maxPlies = 2000;
    Opponent opponent = Opponent::Computer;
    std::uint32_t seed = 0;  // the random player's own generator
};

struct SelfPlayRecord {
    int winner = 0;    // side code of the winner, 0 for a draw
    int computer = 0;  // the computer's side against the random player, 0 when it played both
    int plies = 0;
    GameEnd end = GameEnd::MaxPlies;
    int computerTurns = 0;
    double computerSeconds = 0.0;  // time spent inside ComputerTurn
};

// Called before every computer turn with the position it starts from.
using TurnObserver = std::function<void(const Game& game, int ply)>;

// Plays game number gameIndex of a self-play run in the game's own flow:
// dealt with the clock reading options.clock + gameIndex, every ComputerTurn
// run with that reading plus the ply number, UpdateCannonWeight after every
// action and GameResult after it. Against the random player the computer
// makes the first flip of the even-numbered games. The random player draws
// from its own generator (seeded from options.seed and gameIndex) and never
// touches the game's. Leaves the clock override set.
SelfPlayRecord PlaySelfPlayGame(Game& game, int gameIndex, const SelfPlayOptions& options,
                                const TurnObserver& observer = {});

// The random player's action, uniform over every legal flip and move of the
// side to move; false when there is none. The flip's target repeats its
// square.
struct PlayerAction {
    int action = ActionFlip;
    int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
};
bool PickRandomAction(const Game& game, std::mt19937& rng, PlayerAction& picked);

}  // namespace kelvaro
