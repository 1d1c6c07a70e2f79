#pragma once

// A game state as one JSON object: the position, the computer's memory, the
// notes of its last turn and the clock.
//
//   board            4 arrays of 8 piece codes, row 0 first (required)
//   sideToMove       -1 or 1 (required)
//   computerSide     -1 or 1 (required)
//   sidesUndecided   bool, default false
//   faceDownCount, piecesOnBoard, remainingPlus (7 ints, kinds 8..14),
//   remainingMinus (7 ints, kinds 1..7)   default: counted from the board
//   cannonWeight     1..3, default: what UpdateCannonWeight gives the board
//   recentMoves      up to 8 [fromRow, fromCol, toRow, toCol, kind], oldest
//                    first, default []
//   quietPlies       0..180, plies in a row without a flip or a capture,
//                    default 0
//   distanceDivisor  12 positive ints, default the values of a deal
//   clock            0..2^32-1, the clock reading for every seeding, default 0
//   moveFromRow, moveFromCol, moveToRow, moveToCol, flipScore (4 x 8)
//                    the notes of the computer's last turn, default 0
//   result           0..3, what `state` prints beside the state; it follows
//                    from the rest, so it is only checked for its range
//
// The rule tables are always the standard ones. Written states carry every
// key but "clock" and "result". Unknown keys are refused, so a misspelt key
// never passes for a default.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ai/ComputerMemory.h"
#include "ai/ComputerTurn.h"
#include "ai/FlipChoice.h"
#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/JsonRead.h"

namespace kelvaro::cli {

// What the computer's last turn noted, which a state carries along: the move
// fields (the endgame step it rated best when it rated one, else the square
// of its best flip with 100, 100 as target) and every square's flip score.
// Play never reads them; `turn` writes them and `state` passes them on.
struct TurnNotes {
    std::int32_t moveFromRow = 0;
    std::int32_t moveFromCol = 0;
    std::int32_t moveToRow = 0;
    std::int32_t moveToCol = 0;
    SquareScores flipScore{};

    static TurnNotes Of(const TurnDecision& decision);
};

struct EngineState {
    Game game;
    ComputerMemory memory;
    TurnNotes notes;
    std::uint32_t clock = 0;  // what the clock reads for every seeding
};

// Fills `engine` from `state`. False, with a one-line message naming the key,
// when a key is unknown, missing, of the wrong type or out of range, or the
// board is impossible (a bad piece code, too many pieces of a kind).
bool ReadState(const Json& state, EngineState& engine, std::string& error);

Json WriteState(const EngineState& engine);

// Reads a state object from `in` into `engine` and sets the clock that every
// seeding of the generator reads from now on to the state's clock.
bool LoadStateFromInput(std::istream& in, EngineState& engine, std::string& error);

// For a command that takes a state on its input and only the options named
// in `known` (none by default; the command checks their values itself): that
// state, or nothing once the failure is reported on the error stream.
std::optional<EngineState> ReadStateCommandInput(const CommandContext& context,
                                                 std::span<const std::string_view> known = {});

}  // namespace kelvaro::cli
