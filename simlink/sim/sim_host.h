#pragma once
// The stand-in simulator's window and message loop on this platform.

#include "simlink/sim/serve_requests.h"

namespace quorvel::simlink::sim {

// Runs until killed or until the time to quit has come; the process's exit
// code (not 0 when the window couldn't be made).
int RunSimulatorHost(SimState& state);

}  // namespace quorvel::simlink::sim
