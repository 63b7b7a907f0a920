#pragma once
// Test helpers that differ by platform: a child process that is killed when
// the object goes, and a private session folder for the stand-in's windows.

#include <memory>
#include <string>
#include <vector>

namespace quorvel::simlink::testing {

class ChildProcess {
  public:
    virtual ~ChildProcess() = default;
    virtual bool Running() = 0;
    virtual void Kill() = 0;
};

// nullptr when the program couldn't be started.
std::unique_ptr<ChildProcess> StartChild(const std::string& program,
                                         const std::vector<std::string>& arguments);

// A fresh folder for one test's windows and atoms, removed with the object.
// Empty where the platform has one window namespace for all (Windows).
class SessionFolder {
  public:
    SessionFolder();
    ~SessionFolder();
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace quorvel::simlink::testing
