// kelvaro-cli deal --clock T: the state of a new game dealt with the clock
// reading T.

#include <array>

#include "game/Game.h"
#include "game/Random.h"
#include "tools/cli/Command.h"
#include "tools/cli/Options.h"
#include "tools/cli/StateJson.h"

namespace kelvaro::cli {
namespace {

int RunDeal(const CommandContext& context) {
    // The only option name handed to Parse.
    constexpr std::array<std::string_view, 1> kKnown = {"clock"};
    Options options;
    std::string error;
    std::int64_t clock = 0;
    // The range 0 to 0xffffffff is exactly the uint32 range, so the cast below keeps every
    // accepted value unchanged. Whichever step fails first leaves its message in error.
    if (!options.Parse(context.args, kKnown, error) ||
        !options.RequiredInteger("clock", 0, 0xffffffffLL, clock, error)) {
        return Fail(context, error);
    }
    // Set before Deal so the deal sees T instead of the real clock; this is what makes the same T
    // give the same arrangement.
    SetClockOverride(static_cast<std::uint32_t>(clock));
    // The game is dealt inside a default-constructed EngineState, and the whole state is what gets
    // written.
    EngineState dealt;
    dealt.game.Deal();
    return PrintJson(context, WriteState(dealt));
}

}  // namespace

extern const Command kDealCommand = {
    "deal",
    "deal a new game for a clock reading and print its state",
    "usage: kelvaro-cli deal --clock T\n"
    "\n"
    "Deals a new game with the clock reading T (whole seconds, 0 to 4294967295)\n"
    "seeding the generator, and prints the state as one JSON object. The same T\n"
    "always gives the same arrangement.\n",
    RunDeal,
};

}  // namespace kelvaro::cli
