#pragma once
// The route of a flight-plan file (.PLN, either form) for the stand-in to
// fly: its waypoints in order, flown once.

#include <string>

#include "base/result.h"
#include "simlink/sim/flight_route.h"

namespace quorvel::simlink::sim {

// The route, or an error (code 2, the exit status of a bad command line)
// whose message names the file and what is wrong with it where.
base::Result<FlightRoute> ReadPlanRoute(const std::string& file);

}  // namespace quorvel::simlink::sim
