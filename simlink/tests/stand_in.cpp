#include "simlink/tests/stand_in.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "simlink/core/records.h"

namespace quorvel::simlink::testing {

StandIn::StandIn(std::vector<std::string> options) {
    std::string windowClass = kPrimaryWindowClass;
    const auto named = std::find(options.begin(), options.end(), "--class");
    if (named != options.end() && named + 1 != options.end()) {
        windowClass = *(named + 1);
    }
    if (!session_.path().empty()) {
        options.push_back("--session");
        options.push_back(session_.path());
    }
    process_ = StartChild(QUORVEL_SIM_PATH, options);
    if (!process_) {
        return;
    }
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
    return MakePlatformTransport(session_.path());
}

}  // namespace quorvel::simlink::testing
