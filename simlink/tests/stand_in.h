#pragma once
// A stand-in simulator process for one test, in a session of its own, killed
// when the object goes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simlink/core/link.h"
#include "simlink/tests/child_process.h"

namespace quorvel::simlink::testing {

class StandIn {
  public:
    // Starts quorvel_sim with these options and waits for its window.
    explicit StandIn(std::vector<std::string> options);
    // The same in the session folder sessionPath, which the caller owns: a
    // program under test may need the path before the stand-in starts.
    StandIn(std::string sessionPath, std::vector<std::string> options);

    bool Ready() const { return ready_; }
    bool Running() { return process_ && process_->Running(); }
    void Kill() { process_->Kill(); }

    // A transport into the stand-in's session.
    std::unique_ptr<Transport> Connect() const;
    // Where its windows and atoms live (empty on Windows).
    const std::string& SessionPath() const { return sessionPath_; }

  private:
    void Start(std::vector<std::string> options);

    std::optional<SessionFolder> ownSession_;
    std::string sessionPath_;
    std::unique_ptr<ChildProcess> process_;
    bool ready_ = false;
};

}  // namespace quorvel::simlink::testing
