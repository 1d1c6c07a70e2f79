// kelvaro-cli turn: one turn of the computer on a state read from stdin.

#include <memory>
#include <string_view>

#include "ai/ComputerTurn.h"
#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

struct PlayedAction {
    std::string_view name = "none";
    int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
};

// What the turn played, read off the board: a flip turns one square face up;
// a move empties its source and changes its target.
PlayedAction FindPlayedAction(const Board& before, const Board& after) {
    PlayedAction played;
    int changedRow = -1, changedCol = -1;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (before[row][col] == after[row][col]) continue;
            if (IsFaceDownCode(before[row][col]) && IsFaceUpCode(after[row][col])) {
                return {"flip", row, col, row, col};
            }
            if (IsOccupied(before[row][col]) && !IsOccupied(after[row][col])) {
                played.name = "move";
                played.fromRow = row;
                played.fromCol = col;
            } else {
                changedRow = row;
                changedCol = col;
            }
        }
    }
    played.toRow = changedRow;
    played.toCol = changedCol;
    return played;
}

int RunTurn(const CommandContext& context) {
    const std::unique_ptr<Game> game = ReadStateCommandInput(context);
    if (!game) return ExitBadInput;
    const Board before = game->board;
    const bool played = ComputerTurn(*game);
    const PlayedAction action = played ? FindPlayedAction(before, game->board) : PlayedAction{};

    Json result;
    result["played"] = played;
    result["action"] = action.name;
    if (action.name != "none") {
        result["from"] = {action.fromRow, action.fromCol};
        result["to"] = {action.toRow, action.toCol};
    }
    result["state"] = WriteState(*game);
    return PrintJson(context, result);
}

}  // namespace

extern const Command kTurnCommand = {
    "turn",
    "play one computer turn on a state read from stdin",
    "usage: kelvaro-cli turn < state.json\n"
    "\n"
    "Reads a state from stdin and plays one turn of the computer (computerSide)\n"
    "on it, with the state's clock seeding the flip choice. Prints\n"
    "{\"played\": bool, \"action\": \"flip\"|\"move\"|\"none\", \"from\": [row, col],\n"
    "\"to\": [row, col], \"state\": {...}}: \"from\" and \"to\" are left out for\n"
    "\"none\" (nothing to play), \"to\" equals \"from\" for a flip, and \"state\"\n"
    "is the whole state after the turn.\n",
    RunTurn,
};

}  // namespace kelvaro::cli
