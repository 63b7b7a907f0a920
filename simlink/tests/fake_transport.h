#pragma once
// An in-process transport for the client's own logic: the "simulator" is the
// stand-in's message handler run straight on the area, and every failure of
// the platform can be dialled in. It counts what the client asks of it.

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "simlink/core/transport.h"
#include "simlink/sim/serve_requests.h"

namespace quorvel::simlink::testing {

struct FakeSystem {
    explicit FakeSystem(sim::SimOptions options = {}) : simulator(std::move(options)) {}

    // What exists and what fails. The simulator's window is windowHandle
    // while windowClasses holds a class: clear them to end the simulator,
    // and give it a new handle when it starts again.
    std::set<std::string> windowClasses{"UIPCMAIN"};
    WindowHandle windowHandle = 0x1234;
    bool registerFails = false;
    bool atomFails = false;
    bool mappingFails = false;
    bool mappingExists = false;
    bool viewFails = false;
    bool sendFails = false;
    std::uint32_t sendError = 0;
    // Every send waits its whole timeout and fails with ERROR_TIMEOUT.
    bool sendHangs = false;
    // Runs on the area after the simulator has answered, to spoil it.
    std::function<void(std::byte* area)> afterServe;

    sim::SimState simulator;

    // The time the client spent waiting: each pause, and each hanging send
    // its timeout. A test's clock.
    std::chrono::milliseconds waited{0};

    // What the client did.
    int sends = 0;
    int pauses = 0;
    int liveAtoms = 0;
    int liveMappings = 0;
    int liveViews = 0;
    std::byte* area = nullptr;
};

std::unique_ptr<Transport> MakeFakeTransport(FakeSystem& system);

}  // namespace quorvel::simlink::testing
