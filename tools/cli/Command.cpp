/*
 * Shared exits for every command: errors go to the error stream with the tool's prefix and exit
 * code 2, and results go out as one JSON line with code 0.
 */
#include "tools/cli/Command.h"

#include <ostream>

namespace kelvaro::cli {

int Fail(const CommandContext& context, std::string_view message) {
    context.err << "kelvaro-cli: " << message << '\n';
    return ExitBadInput;
}

int PrintJson(const CommandContext& context, const Json& object) {
    context.out << object.dump() << '\n';
    return ExitOk;
}

}  // namespace kelvaro::cli
