#pragma once
// The stand-in simulator in a session folder of the test's own, with the
// options given (held still with "--at", or flying its route), for at most
// a minute.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::viewer::app::testing {

class StandIn {
  public:
    StandIn(const std::string& session, std::vector<std::string> options) {
        std::vector<std::string> args{QUORVEL_SIM_EXE, "--session", session, "--quit-after", "60"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            execv(QUORVEL_SIM_EXE, argv.data());
            _exit(127);
        }
        // Its window is there once its socket is.
        for (int i = 0; i < 100 && !std::filesystem::exists(session + "/window.UIPCMAIN"); ++i) {
            QTest::qWait(50);
        }
    }
    ~StandIn() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

  private:
    pid_t pid_;
};

}  // namespace quorvel::viewer::app::testing
