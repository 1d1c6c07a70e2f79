// kelvaro-cli legal: every legal move and every possible flip of a state.

#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

// Every (source, target) pair IsLegalMove accepts, by source square, then
// target square, both row by row.
Json LegalMoves(const Game& game) {
    Json moves = Json::array();
    for (int from = 0; from < Squares; ++from) {
        for (int to = 0; to < Squares; ++to) {
            const int fromRow = from / Cols, fromCol = from % Cols;
            const int toRow = to / Cols, toCol = to % Cols;
            if (game.IsLegalMove(fromRow, fromCol, toRow, toCol)) {
                moves.push_back({fromRow, fromCol, toRow, toCol});
            }
        }
    }
    return moves;
}

// Every face-down square in board order: either player may flip any of them.
Json Flips(const Game& game) {
    Json flips = Json::array();
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (game.IsFaceDown(row, col)) flips.push_back({row, col});
        }
    }
    return flips;
}

int RunLegal(const CommandContext& context) {
    const std::optional<EngineState> engine = ReadStateCommandInput(context);
    if (!engine) return ExitBadInput;
    Json result;
    result["moves"] = LegalMoves(engine->game);
    result["flips"] = Flips(engine->game);
    return PrintJson(context, result);
}

}  // namespace

extern const Command kLegalCommand = {
    "legal",
    "list the legal moves and flips of a state read from stdin",
    "usage: kelvaro-cli legal < state.json\n"
    "\n"
    "Reads a state from stdin and prints {\"moves\": [[fromRow, fromCol, toRow, toCol],\n"
    "...], \"flips\": [[row, col], ...]}: every move the rules allow the side to\n"
    "move, by source square and then target square (row by row), and every\n"
    "face-down square in board order.\n",
    RunLegal,
};

}  // namespace kelvaro::cli
