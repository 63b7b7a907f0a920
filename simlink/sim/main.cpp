// quorvel_sim: a stand-in for the flight simulator's inter-process interface,
// for development and tests without the simulator.

#include <cstdio>
#include <string>

#include "simlink/sim/sim_host.h"
#include "simlink/sim/sim_options.h"

int main(int argc, char** argv) {
    using namespace quorvel::simlink::sim;
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quorvel_sim: %s\n", error.c_str());
        return 2;
    }
    SimState state(options);
    return RunSimulatorHost(state);
}
