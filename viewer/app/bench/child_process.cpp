/*
 * Runs this executable again through /proc/self/exe with its standard output on a pipe. The parent
 * reads that output line by line, stamps each line with the seconds since spawning and then reaps
 * the child.
 */
#include "viewer/app/bench/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char** environ;

namespace quorvel::viewer::app::bench {

void RunSelf(const std::vector<std::string>& arguments,
             const std::function<bool(const std::string& line, double seconds)>& onLine) {
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    // Without a pipe, nothing is started and onLine is never called.
    if (pipe(pipeEnds) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the pipe's write end becomes stdout and the read end is closed, while stdin
    // and stderr are inherited.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copy of the write end so that fgets reaches end of file once the child
    // exits.
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[512];
    bool wanted = spawned == 0;
    // fgets reads at most 511 characters at a time, so a longer line reaches onLine in pieces.
    while (output != nullptr && std::fgets(line, sizeof line, output) != nullptr) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Once onLine returns false, the loop keeps reading, so the child isn't left blocked on a
        // full pipe.
        if (wanted) {
            wanted = onLine(line, seconds);
        }
    }
    if (output != nullptr) {
        std::fclose(output);
    }
    // Only a child that was actually spawned is waited for.
    if (spawned == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
}

}  // namespace quorvel::viewer::app::bench
