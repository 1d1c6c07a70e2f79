// kelvaro-cli state: a state read from stdin, checked and printed back with
// every key it left out filled in, and the game's result.

#include "game/Game.h"
#include "game/GameEnd.h"
#include "tools/cli/Command.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

int RunState(const CommandContext& context) {
    const std::optional<EngineState> engine = ReadStateCommandInput(context);
    if (!engine) return ExitBadInput;
    Json printed = WriteState(*engine);
    printed["result"] = JudgeGame(engine->game).result;
    return PrintJson(context, printed);
}

}  // namespace

extern const Command kStateCommand = {
    "state",
    "check a state read from stdin and print it in full",
    "usage: kelvaro-cli state < state.json\n"
    "\n"
    "Reads a state from stdin, checks it, and prints it back with the keys it\n"
    "left out filled in: the counters and cannonWeight from the board, the\n"
    "other fields with their defaults. It adds \"result\": the game's result\n"
    "with every end rule applied (0 going on, 1 the human's side, the side\n"
    "other than computerSide, has lost, 2 the computer's side has lost, 3\n"
    "drawn). The side to move is the one whose lack of a flip or move counts.\n",
    RunState,
};

}  // namespace kelvaro::cli
