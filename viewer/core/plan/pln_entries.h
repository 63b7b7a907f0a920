#pragma once
// The values of a .PLN file's route entries, as UTF-8 text:
//   waypoint.N=ID, TYPE, N50* 01.98', E008* 34.26', +000364.00, AIRWAY
//   departure_id=ID, N50* 01.98', E008* 34.26', +000364.00
// Parts are apart by commas and trimmed of blanks; a waypoint's airway may be
// missing.

#include <string>
#include <string_view>

#include "base/result.h"
#include "viewer/core/plan/flight_plan.h"
#include "viewer/core/plan/plan_error.h"

namespace quorvel::viewer::plan {

// The waypoint of an entry's value, or the problem with it (its Line left 1
// for the caller to set, its Field empty).
base::Result<Waypoint, PlanProblem> ParseWaypointEntry(std::string_view value);
base::Result<Endpoint, PlanProblem> ParseEndpointEntry(std::string_view value);

// The values as the simulator writes them: "EDDF, A, N50* 01.98', E008*
// 34.26', +000364.00, " (an empty airway leaves ", " at the end); commas
// are left out of an identifier.
std::string FormatWaypointEntry(const Waypoint& waypoint);
std::string FormatEndpointEntry(const Endpoint& endpoint);

}  // namespace quorvel::viewer::plan
