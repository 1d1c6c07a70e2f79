#pragma once

// One subcommand of kelvaro-cli: its name, its help text and the function
// that runs it. Every command reads its arguments (and, if it needs one, a
// JSON object on its input), then prints exactly one JSON object on one line,
// or a one-line message on the error stream and nothing on the output.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/JsonRead.h"

namespace kelvaro::cli {

constexpr int ExitOk = 0;
constexpr int ExitBadInput = 2;

struct CommandContext {
    std::vector<std::string> args;  // the arguments after the command name
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string_view name;
    std::string_view summary;  // one line for the command list
    std::string_view usage;    // the full help text of `kelvaro-cli NAME --help`
    int (*run)(const CommandContext& context);
};

// Writes "kelvaro-cli: MESSAGE" to the error stream; returns ExitBadInput.
int Fail(const CommandContext& context, std::string_view message);

// Writes the object as one line to the output stream; returns ExitOk.
int PrintJson(const CommandContext& context, const Json& object);

}  // namespace kelvaro::cli
