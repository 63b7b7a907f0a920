// quorvel_sim: a stand-in for the flight simulator's inter-process interface,
// for development and tests without the simulator.

#include <cstdio>
#include <utility>

#include "simlink/sim/plan_route.h"
#include "simlink/sim/sim_host.h"
#include "simlink/sim/sim_options.h"

// Exit status is the error code when the options or the plan can't be used, 0 after printing the
// usage, and otherwise whatever the host loop returns.
int main(int argc, char** argv) {
    using namespace quorvel::simlink::sim;
    const auto options = ParseSimOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "quorvel_sim: %s (--help lists the options)\n",
                     options.error().message.c_str());
        return options.error().code;
    }
    if (options.value().help) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    // Without a plan file the aircraft flies the repeating round trip; a plan replaces it with its
    // own waypoints, flown once.
    FlightRoute route = RoundTrip();
    if (!options.value().planFile.empty()) {
        auto planned = ReadPlanRoute(options.value().planFile);
        if (!planned) {
            std::fprintf(stderr, "quorvel_sim: %s\n", planned.error().message.c_str());
            return planned.error().code;
        }
        route = std::move(planned).value();
    }
    // SimState records its start time here, so the flight clock begins before the host serves
    // anything.
    SimState state(options.value(), std::move(route));
    return RunSimulatorHost(state);
}
