// kelvaro-cli state: a state read from stdin, checked and printed back with
// every key it left out filled in.

#include "game/Game.h"
#include "tools/cli/Command.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

int RunState(const CommandContext& context) {
    const std::optional<EngineState> engine = ReadStateCommandInput(context);
    if (!engine) return ExitBadInput;
    return PrintJson(context, WriteState(*engine));
}

}  // namespace

extern const Command kStateCommand = {
    "state",
    "check a state read from stdin and print it in full",
    "usage: kelvaro-cli state < state.json\n"
    "\n"
    "Reads a state from stdin, checks it, and prints it back with the keys it\n"
    "left out filled in: the counters and cannonWeight from the board, the\n"
    "other fields with their defaults.\n",
    RunState,
};

}  // namespace kelvaro::cli
