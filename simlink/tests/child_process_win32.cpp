/*
 * Windows version of the child-process helpers. StartChild converts the program path to a Windows
 * path, joins the program and its arguments into one quoted command line, and starts it with
 * CreateProcessA. The returned Win32Child keeps only the process handle and closes the thread
 * handle at once. On destruction it terminates the process if it is still running, waits up to ten
 * seconds for it, and closes the handle. SessionFolder does nothing here, so its path stays empty.
 */
#include "simlink/tests/child_process.h"

#include <windows.h>

namespace quorvel::simlink::testing {

namespace {

class Win32Child final : public ChildProcess {
  public:
    explicit Win32Child(PROCESS_INFORMATION info) : info_(info) { CloseHandle(info_.hThread); }
    ~Win32Child() override {
        Kill();
        CloseHandle(info_.hProcess);
    }

    bool Running() override { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

    void Kill() override {
        if (Running()) {
            TerminateProcess(info_.hProcess, 1);
        }
        WaitForSingleObject(info_.hProcess, 10000);
    }

  private:
    PROCESS_INFORMATION info_;
};

// A build tree seen through Wine has POSIX paths; Wine shows the root as Z:.
std::string WindowsPath(std::string path) {
    // A path that starts with '/' gets the Z: drive in front. With the slash swap below,
    // /build/sim.exe becomes Z:\build\sim.exe.
    if (!path.empty() && path[0] == '/') {
        path = "Z:" + path;
    }
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

void AppendQuoted(std::string& line, const std::string& word) {
    if (!line.empty()) {
        line.push_back(' ');
    }
    // Each word is wrapped in double quotes, so spaces inside a word keep it as one argument.
    line.push_back('"');
    line.append(word);
    line.push_back('"');
}

}  // namespace

std::unique_ptr<ChildProcess> StartChild(const std::string& program,
                                         const std::vector<std::string>& arguments) {
    const std::string executable = WindowsPath(program);
    std::string commandLine;
    AppendQuoted(commandLine, executable);
    for (const std::string& argument : arguments) {
        AppendQuoted(commandLine, argument);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA takes the command line as a writable buffer, which is why it gets data() of a
    // non-const string rather than c_str().
    if (!CreateProcessA(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info)) {
        return nullptr;
    }
    return std::make_unique<Win32Child>(info);
}

SessionFolder::SessionFolder() = default;
SessionFolder::~SessionFolder() = default;

}  // namespace quorvel::simlink::testing
