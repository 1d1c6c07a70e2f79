#include "tools/cli/CommandTable.h"

#include <array>

namespace kelvaro::cli {

// Each command is defined in its own file (DealCommand.cpp, ...).
extern const Command kDealCommand;
extern const Command kLegalCommand;
extern const Command kStateCommand;

namespace {

constexpr std::array<const Command*, 3> kCommands = {&kDealCommand, &kLegalCommand, &kStateCommand};

}  // namespace

std::span<const Command* const> AllCommands() {
    return kCommands;
}

const Command* FindCommand(std::string_view name) {
    for (const Command* command : kCommands) {
        if (command->name == name) return command;
    }
    return nullptr;
}

}  // namespace kelvaro::cli
