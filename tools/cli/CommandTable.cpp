/*
 * Keeps one fixed array of pointers to the command objects defined in the per-command files.
 * Listing hands out that array as is, and lookup scans it for an exact name.
 */
#include "tools/cli/CommandTable.h"

#include <array>

namespace kelvaro::cli {

// Each command is defined in its own file (DealCommand.cpp, ...).
extern const Command kDealCommand;
extern const Command kLegalCommand;
extern const Command kStateCommand;
extern const Command kTurnCommand;
extern const Command kSelfPlayCommand;
extern const Command kMatchCommand;
extern const Command kFitWorthsCommand;

namespace {

// The order here is the order AllCommands returns, so it is the order of the command list.
constexpr std::array<const Command*, 7> kCommands = {
    &kDealCommand,     &kLegalCommand, &kStateCommand,    &kTurnCommand,
    &kSelfPlayCommand, &kMatchCommand, &kFitWorthsCommand};

}  // namespace

std::span<const Command* const> AllCommands() {
    return kCommands;
}

// A linear, case-sensitive comparison that returns the first match, or nullptr when no name is
// equal.
const Command* FindCommand(std::string_view name) {
    for (const Command* command : kCommands) {
        if (command->name == name) return command;
    }
    return nullptr;
}

}  // namespace kelvaro::cli
