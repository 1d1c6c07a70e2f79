// kelvaro-cli turn: one turn of the computer on a state read from stdin.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ai/ComputerTurn.h"
#include "ai/Levels.h"
#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/LevelOptions.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

// Maps an action kind to its name in the printed JSON; None falls out of the switch to the same
// "none" that any unlisted value would get.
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

// Level 1 notes what its decision found in the state; the other levels
// leave the notes as they came.
Action PlayTurn(EngineState& engine, const LevelOptions& level) {
    // A LevelEngines is built fresh for this one turn, so nothing in it carries over to a later
    // call.
    if (level.level != LevelNormal) {
        LevelEngines engines;
        return PlayLevelTurn(engine.game, engine.memory, level, engines);
    }
    const TurnDecision decision = DecideComputerTurn(engine.game, engine.memory);
    // The action is played on the game before the notes are taken, but the notes come from the
    // decision itself and not from the game after the action.
    engine.game.PlayAction(decision.action, true);
    engine.notes = TurnNotes::Of(decision);
    return decision.action;
}

int RunTurn(const CommandContext& context) {
    // The same list goes to the option parser and to the state reader, so both accept exactly
    // these options.
    constexpr std::array<std::string_view, 2> kKnown = {"level", "budget"};
    // The options are checked before the state is read.
    Options options;
    LevelOptions level;
    std::int64_t levelNumber = LevelNormal;
    std::string error;
    // The checks stop at the first failure, so the error names only that one. The budget is read
    // even when the level chosen is not the strong one.
    if (!options.Parse(context.args, kKnown, error) ||
        !options.Integer("level", 0, LevelCount - 1, levelNumber, error) ||
        !ReadBudget(options, level.strongBudget, error)) {
        return Fail(context, error);
    }
    // The range check above keeps the number between 0 and LevelCount - 1, so the narrowing cast
    // keeps its value.
    level.level = static_cast<int>(levelNumber);
    std::optional<EngineState> engine = ReadStateCommandInput(context, kKnown);
    // The failure is already reported on the error stream, so only the exit status is left to
    // return.
    if (!engine) return ExitBadInput;
    const Action action = PlayTurn(*engine, level);

    Json result;
    // A None action gives "played": false and "action": "none", with no "from" or "to" keys.
    result["played"] = !action.IsNone();
    result["action"] = ActionName(action.kind);
    if (!action.IsNone()) {
        result["from"] = {action.fromRow, action.fromCol};
        result["to"] = {action.toRow, action.toCol};
    }
    // The state is written after the turn, so it carries the game after the action and, at level
    // 1, the new notes.
    result["state"] = WriteState(*engine);
    return PrintJson(context, result);
}

}  // namespace

extern const Command kTurnCommand = {
    "turn",
    "play one computer turn on a state read from stdin",
    "usage: kelvaro-cli turn [--level L] [--budget N] < state.json\n"
    "\n"
    "Reads a state from stdin and plays one turn of the computer (computerSide)\n"
    "on it, with the state's clock seeding every choice. --level chooses the\n"
    "computer: 0 easy, 1 (the default) the normal computer, 2 strong; --budget\n"
    "is the strong level's search nodes for the turn. Prints\n"
    "{\"played\": bool, \"action\": \"flip\"|\"move\"|\"none\", \"from\": [row, col],\n"
    "\"to\": [row, col], \"state\": {...}}: \"from\" and \"to\" are left out for\n"
    "\"none\" (nothing to play), \"to\" equals \"from\" for a flip, and \"state\"\n"
    "is the whole state after the turn.\n",
    RunTurn,
};

}  // namespace kelvaro::cli
