#pragma once

// Runs kelvaro-cli as a child process with the given arguments and input,
// and collects its exit status, output and error output.

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::testing {

struct CliResult {
    int exitCode = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, std::string_view input = {});

}  // namespace kelvaro::testing
