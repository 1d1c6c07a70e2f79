#pragma once

// A game state as one JSON object, read into a Game and written from one.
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
//   distanceDivisor  12 positive ints, default the values of a deal
//   clock            0..2^32-1, the clock reading for every seeding, default 0
//   moveFromRow, moveFromCol, moveToRow, moveToCol, flipScore (4 x 8)
//                    the computer's scratch fields, default 0
//
// The rule tables are always the standard ones. Written states carry every
// key but "clock". Unknown keys are refused, so a misspelt key never passes
// for a default.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/JsonRead.h"

namespace kelvaro::cli {

// Fills `game` from `state`. False, with a one-line message naming the key,
// when a key is unknown, missing, of the wrong type or out of range, or the
// board is impossible (a bad piece code, too many pieces of a kind).
bool ReadState(const Json& state, Game& game, std::uint32_t& clock, std::string& error);

Json WriteState(const Game& game);

// Reads a state object from `in` into `game` and sets the clock that every
// seeding of the generator reads from now on to the state's clock.
bool LoadStateFromInput(std::istream& in, Game& game, std::string& error);

// For a command that takes no options and a state on its input: the game of
// that state, or nullptr once the failure is reported on the error stream.
std::unique_ptr<Game> ReadStateCommandInput(const CommandContext& context);

}  // namespace kelvaro::cli
