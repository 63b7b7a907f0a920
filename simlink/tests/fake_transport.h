#pragma once
// An in-process transport for the client's own logic: the "simulator" is the
// stand-in's message handler run straight on the area, and every failure of
// the platform can be dialled in. It counts what the client asks of it.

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

    // What exists and what fails.
    std::set<std::string> windowClasses{"UIPCMAIN"};
    bool registerFails = false;
    bool atomFails = false;
    bool mappingFails = false;
    bool mappingExists = false;
    bool viewFails = false;
    bool sendFails = false;
    std::uint32_t sendError = 0;
    // Runs on the area after the simulator has answered, to spoil it.
    std::function<void(std::byte* area)> afterServe;

    sim::SimState simulator;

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
