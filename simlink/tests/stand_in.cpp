#include "simlink/tests/stand_in.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "simlink/core/records.h"

namespace quorvel::simlink::testing {

StandIn::StandIn(std::vector<std::string> options) : ownSession_(std::in_place) {
    sessionPath_ = ownSession_->path();
    Start(std::move(options));
}

StandIn::StandIn(std::string sessionPath, std::vector<std::string> options)
    : sessionPath_(std::move(sessionPath)) {
    Start(std::move(options));
}

void StandIn::Start(std::vector<std::string> options) {
    std::string windowClass = kPrimaryWindowClass;
    // The window class to wait for is the value after --class, if any, or else the primary class.
    // A --class given last, with no value, keeps the default.
    const auto named = std::find(options.begin(), options.end(), "--class");
    if (named != options.end() && named + 1 != options.end()) {
        windowClass = *(named + 1);
    }
    // An empty session path adds no --session option, so the child is started with the options
    // exactly as given.
    if (!sessionPath_.empty()) {
        options.push_back("--session");
        options.push_back(sessionPath_);
    }
    process_ = StartChild(QUORVEL_SIM_PATH, options);
    if (!process_) {
        return;
    }
    // Polls every 10 ms for up to 20 seconds for the window to appear. It gives up early if the
    // child exits. On a timeout or an exit, ready_ stays false and Ready() reports it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto transport = Connect();
    while (process_->Running() && std::chrono::steady_clock::now() < giveUp) {
        if (transport->FindTopWindow(windowClass) != 0) {
            ready_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::unique_ptr<Transport> StandIn::Connect() const {
    return MakePlatformTransport(sessionPath_);
}

}  // namespace quorvel::simlink::testing
