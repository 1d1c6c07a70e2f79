/*
 * Runs the command-line program as a child whose stdin, stdout and stderr are three temporary
 * files. The input is written before the fork, and both outputs are read only after waitpid, so no
 * read races the child.
 */
#include "tests/tools/cli/CliProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvaro::testing {
namespace {

// A temporary file that is removed again when the object goes.
class TempFile {
  public:
    TempFile() {
        char name[] = "/tmp/kelvaro-cli-test-XXXXXX";
        fd_ = mkstemp(name);
        path_ = name;
    }
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        std::remove(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    std::string Read() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Writes through its own stream opened by path. The mkstemp descriptor stays at offset 0, so a
    // child given it as stdin reads from the start.
    void Write(std::string_view text) const {
        std::ofstream file(path_, std::ios::binary);
        file << text;
    }

  private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, std::string_view input) {
    TempFile in, out, err;
    in.Write(input);
    std::vector<char*> argv;
    std::string program = KELVARO_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        dup2(in.fd(), STDIN_FILENO);
        dup2(out.fd(), STDOUT_FILENO);
        dup2(err.fd(), STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the destructors of the child's copied TempFile
        // objects, which would remove the files.
        _exit(127);
    }
    CliResult result;
    int status = 0;
    // exitCode stays -1 if fork or waitpid fails or a signal ends the child.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = out.Read();
    result.err = err.Read();
    return result;
}

}  // namespace kelvaro::testing
