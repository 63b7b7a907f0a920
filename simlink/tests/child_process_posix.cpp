/*
 * Starts test child processes with posix_spawn and gives each test a private temporary folder.
 * StartChild passes the program path as the first argument word and returns a PosixChild that owns
 * the pid. That object sends SIGTERM and waits for the child when it is destroyed, so no child
 * outlives its test unreaped. SessionFolder makes its folder with mkdtemp in the constructor and
 * removes the whole tree in the destructor.
 */
#include "simlink/tests/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace quorvel::simlink::testing {

namespace {

class PosixChild final : public ChildProcess {
  public:
    explicit PosixChild(pid_t pid) : pid_(pid) {}
    ~PosixChild() override { Kill(); }

    // A pid of zero marks a child that has already been reaped. WNOHANG polls without blocking.
    // Once waitpid returns the pid, the child is gone, and the pid is cleared so that Kill sends
    // no further signal.
    bool Running() override {
        if (pid_ <= 0) {
            return false;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            return false;
        }
        return true;
    }

    void Kill() override {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = 0;
        }
    }

  private:
    pid_t pid_;
};

}  // namespace

std::unique_ptr<ChildProcess> StartChild(const std::string& program,
                                         const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings held by words, so words must stay alive until posix_spawn
    // returns. The list ends with the nullptr that execve-style argument arrays need.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return nullptr;
    }
    return std::make_unique<PosixChild>(pid);
}

SessionFolder::SessionFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-link-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and returns null on failure. In that case path_ stays
    // empty, and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

SessionFolder::~SessionFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace quorvel::simlink::testing
