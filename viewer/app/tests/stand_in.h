#pragma once
// The stand-in simulator in a session folder of the test's own, with the
// options given (held still with "--at", or flying its route), for at most
// a minute; killed when the object goes.

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "simlink/core/records.h"
#include "simlink/core/transport.h"
#include "simlink/tests/child_process.h"

namespace quorvel::viewer::app::testing {

class StandIn {
  public:
    StandIn(const std::string& session, const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"--session", session, "--quit-after", "60"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        process_ = simlink::testing::StartChild(QUORVEL_SIM_EXE, arguments);
        // The link can find it once its window is there.
        const auto transport = simlink::MakePlatformTransport(session);
        for (int i = 0;
             i < 100 && process_ && transport->FindTopWindow(simlink::kPrimaryWindowClass) == 0;
             ++i) {
            QTest::qWait(50);
        }
    }

  private:
    std::unique_ptr<simlink::testing::ChildProcess> process_;
};

}  // namespace quorvel::viewer::app::testing
