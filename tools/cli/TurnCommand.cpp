// kelvaro-cli turn: one turn of the computer on a state read from stdin.

#include <optional>
#include <string_view>

#include "ai/ComputerTurn.h"
#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

std::string_view ActionName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Flip:
            return "flip";
        case ActionKind::Move:
            return "move";
        case ActionKind::None:
            break;
    }
    return "none";
}

int RunTurn(const CommandContext& context) {
    std::optional<EngineState> engine = ReadStateCommandInput(context);
    if (!engine) return ExitBadInput;
    const TurnDecision decision = DecideComputerTurn(engine->game, engine->memory);
    const Action& action = decision.action;
    engine->game.PlayAction(action, true);
    engine->notes = TurnNotes::Of(decision);

    Json result;
    result["played"] = !action.IsNone();
    result["action"] = ActionName(action.kind);
    if (!action.IsNone()) {
        result["from"] = {action.fromRow, action.fromCol};
        result["to"] = {action.toRow, action.toCol};
    }
    result["state"] = WriteState(*engine);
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
