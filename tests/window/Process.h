#pragma once

// Starting and watching the programs the window test drives: the X server,
// the game, and the X tools that dump the screen and move the pointer.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro::screenshot {

using Environment = std::vector<std::pair<std::string, std::string>>;

// The full path of a program found on PATH; empty when there is none.
std::string FindProgram(const std::string& name);

struct SpawnOptions {
    Environment environment;  // set on top of this process's environment
    std::vector<std::string> unset;
    std::string folder;     // the working folder; empty: this one
    bool quiet = true;      // standard output and error to /dev/null
    std::string errorFile;  // when set, standard error is written to this file
};

// Starts argv[0] (a path) with its arguments; -1 when it cannot be started.
// The child inherits every descriptor not marked close-on-exec.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options);

// The exit status once the process has ended (128 + the signal when killed);
// none when it is still running after `timeout`.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout);

// Ends a process that is still running, politely first.
void Stop(pid_t pid);

// Runs a program to its end and returns what it wrote to standard output;
// none when it could not run or did not succeed.
std::optional<std::vector<std::uint8_t>> RunCapture(const std::vector<std::string>& argv,
                                                    const Environment& environment);

}  // namespace kelvaro::screenshot
