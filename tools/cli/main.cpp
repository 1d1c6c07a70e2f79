// kelvaro-cli: the rules engine from the command line, for scripts and
// tests. `kelvaro-cli COMMAND [options]`; see --help.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/Command.h"
#include "tools/cli/CommandTable.h"

namespace {

using kelvaro::cli::AllCommands;
using kelvaro::cli::Command;
using kelvaro::cli::CommandContext;

// Both spellings count, whether they come first or after the command name.
bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

void PrintUsage(std::ostream& out) {
    out << "usage: kelvaro-cli COMMAND [options]\n"
           "       kelvaro-cli COMMAND --help\n"
           "\n"
           "Every command prints one JSON object on one line. Bad input prints a\n"
           "message on stderr and exits with status 2.\n"
           "\n"
           "commands:\n";
    for (const Command* command : AllCommands()) {
        // Summaries start in the same column when names are shorter than 12 characters. For
        // example, "turn" (4) gets 8 spaces, and a name of 12 or more gets a single space.
        const std::size_t pad = command->name.size() < 12 ? 12 - command->name.size() : 1;
        out << "  " << command->name << std::string(pad, ' ') << command->summary << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With no command at all, the usage goes to stderr with the bad-input status rather than to
    // stdout.
    if (args.empty()) {
        PrintUsage(std::cerr);
        return kelvaro::cli::ExitBadInput;
    }
    if (IsHelp(args[0])) {
        PrintUsage(std::cout);
        return kelvaro::cli::ExitOk;
    }
    const Command* command = kelvaro::cli::FindCommand(args[0]);
    if (command == nullptr) {
        // A leading dash makes the message call the word an option rather than a command.
        const char* what = args[0].starts_with("-") ? "option" : "command";
        std::cerr << "kelvaro-cli: unknown " << what << " '" << args[0]
                  << "' (kelvaro-cli --help lists the commands)\n";
        return kelvaro::cli::ExitBadInput;
    }
    // A help flag anywhere after the command wins before the command parses anything. So "turn
    // --level 9 --help" prints the usage instead of refusing the level.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (IsHelp(args[i])) {
            std::cout << command->usage;
            return kelvaro::cli::ExitOk;
        }
    }
    // The command sees only the arguments after its name.
    const CommandContext context{{args.begin() + 1, args.end()}, std::cin, std::cout, std::cerr};
    return command->run(context);
}
