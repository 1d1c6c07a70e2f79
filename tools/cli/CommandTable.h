#pragma once

#include <span>
#include <string_view>

#include "tools/cli/Command.h"

namespace kelvaro::cli {

// Every command, in the order --help lists them.
std::span<const Command* const> AllCommands();

// The command of that name, or nullptr.
const Command* FindCommand(std::string_view name);

}  // namespace kelvaro::cli
