/*
 * Starts child programs with fork and execv, waits for them by polling, stops them and captures
 * their standard output. Spawn and RunCapture share SpawnWithStdout, which forks and lets
 * ExecChild redirect the standard descriptors, apply environment and folder changes, then exec.
 * WaitForExit turns a raw wait status into one number that Stop and RunCapture build on. A child
 * that cannot change folder ends with 126, and one that cannot exec ends with 127.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace kelvaro::screenshot {
namespace {

// Example: a child killed by SIGTERM (15) gives 143; any other state (stopped, say) gives -1.
int StatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// The pointers point into the strings of argv, so argv must outlive their use; execv needs the
// trailing nullptr.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& argument : argv)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, after fork: only async-signal-safe calls until exec, apart
// from setenv on this child's own copy of the environment.
[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const SpawnOptions& options,
                            int stdoutFd) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        // Standard output goes to /dev/null only when no capture descriptor is given; the later
        // dup2 of stdoutFd takes its place otherwise.
        if (stdoutFd < 0 && options.quiet) dup2(null, STDOUT_FILENO);
        if (options.quiet) dup2(null, STDERR_FILENO);
    }
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    // This comes after the quiet redirection, so an error file wins over /dev/null.
    if (!options.errorFile.empty()) {
        const int error = open(options.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (error >= 0) dup2(error, STDERR_FILENO);
    }
    for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : options.unset) unsetenv(name.c_str());
    // Status 126 for a bad folder and 127 (below) for a failed exec let the parent tell these
    // cases apart through WaitForExit.
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
    std::vector<char*> pointers = ArgumentPointers(argv);
    execv(pointers[0], pointers.data());
    _exit(127);
}

pid_t SpawnWithStdout(const std::vector<std::string>& argv, const SpawnOptions& options,
                      int stdoutFd) {
    if (argv.empty()) return -1;
    const pid_t pid = fork();
    if (pid == 0) ExecChild(argv, options, stdoutFd);
    return pid;
}

}  // namespace

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry stands for the current folder; the first executable match wins.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
    return SpawnWithStdout(argv, options, -1);
}

std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int raw = 0;
        const pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) return StatusOf(raw);
        // A waitpid error, such as a pid that is not our child or was already reaped, gives status
        // -1 and counts as ended, not as a timeout.
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Stop(pid_t pid) {
    // kill with 0 or -1 would signal a whole process group or every process, so those pids are
    // refused.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (WaitForExit(pid, std::chrono::seconds(3))) return;
    kill(pid, SIGKILL);
    // This second wait reaps the killed child.
    WaitForExit(pid, std::chrono::seconds(3));
}

std::optional<std::vector<std::uint8_t>> RunCapture(const std::vector<std::string>& argv,
                                                    const Environment& environment) {
    int pipeFds[2];
    // Both ends are close-on-exec; dup2 onto standard output clears the flag on the copy, so only
    // the child's standard output stays open across exec.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    SpawnOptions options;
    options.environment = environment;
    const pid_t pid = SpawnWithStdout(argv, options, pipeFds[1]);
    // The parent drops its write end so that read sees end of file once the child's copy closes.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    std::vector<std::uint8_t> output;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        // The pipe is read to its end before waiting, so a child writing more than the pipe holds
        // does not block; a read error also ends the loop.
        if (got <= 0) break;
        output.insert(output.end(), buffer, buffer + got);
    }
    close(pipeFds[0]);
    const std::optional<int> status = WaitForExit(pid, std::chrono::seconds(30));
    if (!status || *status != 0) return std::nullopt;
    return output;
}

}  // namespace kelvaro::screenshot
